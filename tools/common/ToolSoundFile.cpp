#include "ToolSoundFile.h"

#include "HeaderFields.h"
#include "NoDialogs.h"
#include "RegularFileOpen.h"
#include "SoundFileTexts.h"
#include "resources/son/OpenFailureTexts.h"

#include <QFile>

ToolSoundFile::ToolSoundFile() : head(std::make_shared<NoDialogs>()) { head.applyDefaults(); }

void openToolSoundFile(const std::string &path, ToolSoundFile &file)
{
    SfRecord &rec = file.head.record();
    if (!file.head.setFileName(QFile::decodeName(path.c_str()))) {
        file.cannotOpen = sfCannotOpenMessage(path, soundfile_text::kPathTooLong);
        return;
    }
    const SfOpenedFile opened = sfOpenRegularFile(rec.name);
    if (opened.fd < 0) {
        file.cannotOpen = sfCannotOpenMessage(path, opened.reason);
        return;
    }
    rec.fd = opened.fd;
    file.detection = detectFormat(rec);
}

std::string noFramesMessage(const std::string &path, const ToolSoundFile &file)
{
    const SfRecord &rec = file.head.record();
    const bool recognised = file.detection.outcome == SfRecognition::Recognised;
    if (fileSize(rec.fd) != 0 && !(recognised && rec.len == 0))
        return {};
    return sfCannotOpenMessage(path, son_open_failure::kNoSampleFrames);
}
