// Answers every sound-file dialog with Cancel: the command-line tools never
// ask anyone, so a file that would need the raw-format dialog is refused.
#pragma once

#include "SfFileDialogs.h"

class NoDialogs : public SfFileDialogs {
public:
    std::optional<SoundFileChoice> chooseSoundFile(const QString &, int) override { return std::nullopt; }
    bool editRawFormat(const QString &, RawFormat &) override { return false; }
};
