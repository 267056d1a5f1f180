// The two dialogs a sound-file object shows: the sound-file chooser and the
// raw-format dialog. CSfHead talks to them through this interface so that
// tests can answer in place of a user. UI thread only.
#pragma once

#include "RawFormat.h"

#include <QString>
#include <optional>

struct SoundFileChoice {
    QString path;        // full path of the chosen file
    int filterIndex = 1; // filter the user ended with, counted from 1
};

class SfFileDialogs {
public:
    virtual ~SfFileDialogs() = default;

    // Shows the chooser in initialDir with filter filterIndex (counted from 1;
    // 0 selects the first). Returns the choice, or nothing on Cancel.
    virtual std::optional<SoundFileChoice> chooseSoundFile(const QString &initialDir, int filterIndex) = 0;

    // Shows the raw-format dialog for the file fileName with format as its
    // initial values. On OK writes the accepted values (which passed
    // checkRawFormat) into format and returns true; false on Cancel.
    virtual bool editRawFormat(const QString &fileName, RawFormat &format) = 0;
};
