// The metadata of the sound file open on a descriptor. Any thread, on
// different descriptors.
#pragma once

#include "FileMetadata.h"

// Reads positionally (the descriptor's offset is not moved); empty for a
// file that is not RIFF/WAVE, RF64 or BW64 or cannot be read.
FileMetadata readSoundFileMetadata(int fd);
