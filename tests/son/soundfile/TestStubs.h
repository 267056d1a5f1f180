// Stand-ins for the user: dialogs that answer as told and a message-box
// handler that records every text. UI thread (the test's thread).
#pragma once

#include "MessageBox.h"
#include "SfFileDialogs.h"

#include <optional>
#include <string>
#include <vector>

class StubDialogs : public SfFileDialogs {
public:
    std::optional<SoundFileChoice> chooseSoundFile(const QString &initialDir, int filterIndex) override
    {
        ++chooserShown;
        shownDir = initialDir;
        shownFilter = filterIndex;
        return choice;
    }

    bool editRawFormat(const QString &fileName, RawFormat &format) override
    {
        ++rawShown;
        rawFileName = fileName;
        rawInitial = format;
        if (!rawAnswer)
            return false;
        format = *rawAnswer;
        return true;
    }

    // Answers.
    std::optional<SoundFileChoice> choice;
    std::optional<RawFormat> rawAnswer;
    // What was shown.
    int chooserShown = 0;
    QString shownDir;
    int shownFilter = -1;
    int rawShown = 0;
    QString rawFileName;
    RawFormat rawInitial;
};

struct ShownMessage {
    std::string text;
    orux::MessageIcon icon;
};

// Records message boxes while it exists and answers OK.
class MessageRecorder {
public:
    MessageRecorder()
    {
        orux::setMessageHandler([this](const QString &text, orux::MessageIcon icon, orux::MessageButtons) {
            shown.push_back({text.toStdString(), icon});
            return orux::MessageAnswer::Ok;
        });
    }
    ~MessageRecorder() { orux::setMessageHandler({}); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    std::vector<ShownMessage> shown;
};
