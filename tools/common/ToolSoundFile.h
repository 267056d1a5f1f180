// The sound file a tool names on its command line, opened as OruxSon opens
// it but without any dialog (a file that needs the raw-format dialog is
// not recognised; a compressed one is decoded at once through the decode
// cache). Main thread.
#pragma once

#include "CSfHead.h"
#include "FormatDetection.h"

#include <string>

struct ToolSoundFile {
    CSfHead head;
    SfDetection detection;
    // Empty when the file is open and its format detected; else the message
    // naming it and why it cannot be opened (missing, unreadable, a folder,
    // a pipe or a device, a compressed file that cannot be decoded).
    std::string cannotOpen;
    int openError = 0; // errno of a path that could not be opened, else 0
    // The original's container and codec when the record is its decoded copy.
    SourceFormatName source;

    ToolSoundFile();
};

// Opens path (as given; named so in the messages) into file.head and runs
// the format detection.
void openToolSoundFile(const std::string &path, ToolSoundFile &file);

// The message for an open file that gives no sample frames (it is empty, or
// its header gives a length of 0); empty when it gives some or is not
// recognised.
std::string noFramesMessage(const std::string &path, const ToolSoundFile &file);
