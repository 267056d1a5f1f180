// What orux.info tells about a sound file.
#pragma once

#include "FileMetadata.h"
#include "ToolSoundFile.h"

#include <string>

// The file's format as a user names it.
struct SoundFormat {
    std::string container;    // "WAVE", "RF64", "BW64", "Wave64", "AIFF", "AIFF-C", "AU", or the decoded original's
    std::string codec;        // "16-bit", "32-bit float", ... or the decoded original's ("FLAC 16-bit", "MP3")
    std::string sampleFormat; // of the samples as read: "8-bit unsigned", "16-bit signed", "32-bit float", ...
};

// Of an opened, recognised file. Any thread.
SoundFormat soundFormat(const ToolSoundFile &file);
