// The sound-file dialogs as plain Qt dialogs, and the file chooser that the
// program's choosers share. UI thread only; needs a QApplication.
#pragma once

#include "SfFileDialogs.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

class QtFileDialogs : public SfFileDialogs {
public:
    // "Select Sound File" with the sound-file filters.
    std::optional<SoundFileChoice> chooseSoundFile(const QString &initialDir, int filterIndex) override;
    bool editRawFormat(const QString &fileName, RawFormat &format) override;
};

// What a chooser shows. Each filter is written "<description> (<patterns>)":
// the list shows the description, the patterns (Qt's form, separated by
// blanks) pick the files.
struct FileChooserRequest {
    QString title;
    QString directory;   // where it starts
    QStringList filters;
    int filterIndex = 1; // the filter selected first, counted from 1; others select the first
    bool save = false;   // false: an existing file to open; true: a file to write, asking before an existing one
    QString defaultSuffix; // added to a name typed without one (save only); empty: none
};

// Shows the chooser modally over parent. The chosen file (absolute path) and
// the filter the user ended with (counted from 1), or nothing on Cancel.
std::optional<SoundFileChoice> showFileChooser(QWidget *parent, const FileChooserRequest &request);
