// Numbered menu entries of the recent-file list and the window list.
#pragma once

#include <QString>

// "&<index + 1> <text>", with every "&" of text doubled so that it shows
// instead of marking a mnemonic.
QString numberedMenuEntry(int index, const QString &text);
