// "Copy Values": the clipboard's text; "Export Values...": the chooser of
// the file and the write with its message. UI thread only.
#pragma once

#include <QString>

#include <functional>

class QWidget;
struct ValueTable;

// Puts table on the clipboard as tab-separated text.
void copyValues(const ValueTable &table);

// Asks for the path of a values file; an empty text means cancelled.
using ValuesPathChooser = std::function<QString(QWidget *parent)>;

// The save-file chooser "Export Values" offering .tsv (the default) and
// .csv, adding the chosen filter's suffix to a bare name and asking before
// it overwrites a file.
QString chooseValuesPath(QWidget *parent);

// Writes table to the path that choose returns (nothing when it returns
// none), commas for .csv, tabs otherwise. A failed write shows the reason
// and leaves an existing file as it was. True when a file was written.
bool exportValues(QWidget &window, const ValueTable &table, const ValuesPathChooser &choose);
