/*
 * Opens a file in steps that each may end the work: store the name, open the descriptor, detect
 * the format, and only for an unrecognised file test for compression and go through the decode
 * cache. A file that is neither recognised nor compressed leaves cannotOpen empty, so callers have
 * to look at the detection outcome as well. noFramesMessage reads the record filled here and
 * therefore belongs after a successful open.
 */
#include "ToolSoundFile.h"

#include "HeaderFields.h"
#include "NoDialogs.h"
#include "RegularFileOpen.h"
#include "SoundFileTexts.h"
#include "decode/CompressedIdentity.h"
#include "resources/son/DecodeCacheTexts.h"
#include "resources/son/OpenFailureTexts.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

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
        file.openError = opened.error;
        return;
    }
    rec.fd = opened.fd;
    file.detection = detectFormat(rec);
    if (file.detection.outcome == SfRecognition::Recognised)
        return;

    if (identifyCompressed(rec.fd) == CompressedKind::None)
        return; // raw samples never reach the decoder
    // Read before the cache call, while rec.fd is still the original; afterwards the record may
    // stand for the decoded copy.
    const SourceFormatName source = sfDescribeCompressed(rec.fd);
    const DecodeCache cache(DecodeCache::defaultFolder(), son_decode::kCacheLimitBytes);
    const SfDecodeOpen decoded = sfOpenThroughDecodeCache(
        rec, cache, [&path](const DecodeCache &c, int fd, const std::string &name, const DecodeKey &key) {
            // Say why the tool is slow only to someone watching it.
            if (::isatty(STDERR_FILENO) != 0)
                std::fprintf(stderr, son_decode::kToolDecoding, path.c_str());
            return sfDecodeAtOnce(c, fd, name, key);
        });
    if (decoded.outcome == SfDecodeOutcome::Failed)
        file.cannotOpen = sfCannotOpenMessage(path, decoded.reason);
    // An outcome other than Failed or Opened keeps the earlier detection result and an empty
    // message.
    if (decoded.outcome == SfDecodeOutcome::Opened) {
        file.detection = {SfRecognition::Recognised, {}};
        file.source = source;
    }
}

std::string noFramesMessage(const std::string &path, const ToolSoundFile &file)
{
    const SfRecord &rec = file.head.record();
    const bool recognised = file.detection.outcome == SfRecognition::Recognised;
    // An empty file gets the message whatever its detection; a length of 0 counts only once the
    // format was recognised.
    if (fileSize(rec.fd) != 0 && !(recognised && rec.len == 0))
        return {};
    return sfCannotOpenMessage(path, son_open_failure::kNoSampleFrames);
}
