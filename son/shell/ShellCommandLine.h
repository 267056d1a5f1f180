// The analysis program's command line: sound files to open and the
// screenshot, waveform and sonagram options. Any thread.
#pragma once

#include "CommandLineScan.h"

#include <QString>
#include <QStringList>

#include <span>

struct ShellCommandLine {
    QStringList files;  // in the order given
    QString screenshot; // picture of the main window to save, then end; empty: none
    bool waveform = false; // open a waveform window over the whole last file
    bool sonagram = false; // open a sonagram window over the whole last file
    bool spectrum = false; // open a spectrum window over the whole last file
    bool valid = true;  // false for an unknown option or a missing picture path
};

// Reads arguments (without the program name and Qt's own options).
// "--screenshot PATH" or "--screenshot=PATH" names the picture; "--waveform", "--sonagram" and
// "--spectrum" ask for a waveform, sonagram and spectrum window over the
// whole last file; "--" ends the options; any other
// argument starting with "-" makes the line invalid.
ShellCommandLine parseShellCommandLine(const QStringList &arguments);

// The options above, for the check that answers --help and refuses unknown
// options before any window opens.
std::span<const CliOption> shellOptions();
