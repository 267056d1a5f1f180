// Which header reader recognises a sound file, in the analysis program's
// order: WAVE, AU, AIFF, then AIFF and AIFF-C in any chunk layout, RF64 and
// BW64, Wave64. Shows nothing; the caller shows the messages.
#pragma once

#include "SfReaderResult.h"
#include "SfRecord.h"

#include <vector>

struct SfDetection {
    // Recognised: rec describes the file. Refused: a reader knew the file's
    // kind but cannot read it. NotMine: no reader knew it (a raw file).
    SfRecognition outcome = SfRecognition::NotMine;
    std::vector<const char *> messages; // for the user, in the order they arose
};

// Runs the readers on the file open in rec.fd, clearing rec.fmt and
// rec.notes before each, until one recognises or refuses the file. Fields
// that failed readers wrote stay in rec (an AU header's sr, ofs and nch prefill the raw-format dialog).
SfDetection detectFormat(SfRecord &rec);
