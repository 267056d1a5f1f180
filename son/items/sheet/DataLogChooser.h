// The chooser of the data-log file ("Select Data Log File"): text, Excel,
// WordPad or all files, ".txt" added to a name typed without extension, and
// a question before an existing file is chosen. UI thread only.
#pragma once

#include <QString>
#include <optional>

class QWidget;

struct DataLogChoice {
    QString path;      // the chosen file, absolute
    QString directory; // its folder with a trailing '/'
    int filterIndex = 1; // the filter the user ended with, counted from 1
};

// Shows the chooser modally in directory with filter filterIndex (counted
// from 1; anything else selects the first). Nothing on Cancel.
std::optional<DataLogChoice> chooseDataLogFile(QWidget *parent, const QString &directory, int filterIndex);
