// The analysis program's command line: sound files to open and the
// screenshot and waveform options. Any thread.
#pragma once

#include <QString>
#include <QStringList>

struct ShellCommandLine {
    QStringList files;  // in the order given
    QString screenshot; // picture of the main window to save, then end; empty: none
    bool waveform = false; // open a waveform window over the whole last file
    QString spectrum;      // file to open with a spectrum over all of it; empty: none
    bool valid = true;  // false for an unknown option or a missing picture path
};

// Reads arguments (without the program name and Qt's own options).
// "--screenshot PATH" names the picture; "--waveform" asks for a waveform
// window; "--spectrum FILE" names a file to open with a spectrum window
// over all of its first channel; "--" ends the options; any other
// argument starting with "-" makes the line invalid.
ShellCommandLine parseShellCommandLine(const QStringList &arguments);
