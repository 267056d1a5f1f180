// The samples of a region of a sound file as the views read them.
#pragma once

#include "AnalysisSource.h"

#include <cstdint>

// Frames start .. end of one channel (channel >= 0) or of every channel
// (channel < 0), in the integer range of the sample width (float samples
// scaled by 2^31), divided by full scale (+-1) when scaled, into
// out[0 .. frames x channels) frame after frame (channels interleaved, as
// stored). Throws FileError when the samples cannot be read. Any thread.
void readSamples(const SfAnalysisSource &source, std::int64_t start, std::int64_t end, int channel, bool scaled,
                 float *out);
