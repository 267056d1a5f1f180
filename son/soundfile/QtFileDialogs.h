// The sound-file dialogs as plain Qt dialogs. UI thread only; needs a
// QApplication.
#pragma once

#include "SfFileDialogs.h"

class QtFileDialogs : public SfFileDialogs {
public:
    std::optional<SoundFileChoice> chooseSoundFile(const QString &initialDir, int filterIndex) override;
    bool editRawFormat(const QString &fileName, RawFormat &format) override;
};
