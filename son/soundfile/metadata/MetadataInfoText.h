// The lines the file's information adds for what the file carries. Pure;
// any thread.
#pragma once

#include "FileMetadata.h"

#include <cstdint>
#include <string>

// One group per kind the file carries (broadcast wave, iXML, INFO, GUANO,
// cues), each after an empty line; empty when it carries none. sr (Hz)
// turns the time reference into a time of day and cue frames into seconds;
// both are left out when sr < 1.
std::string metadataInfoText(const FileMetadata &metadata, int32_t sr);

// frames / sr after midnight as hh:mm:ss.mmm (truncated to the millisecond,
// hours not wrapped); empty when sr < 1.
std::string timeOfDayText(uint64_t frames, int32_t sr);
