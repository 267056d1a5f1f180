// The waveform data of a spectrum window's lower pane: the region as count
// values, raw frames when it is short, (minimum, maximum) pairs of chunks
// otherwise, so the pane never holds more than count values.
#pragma once

#include "AnalysisProgress.h"
#include "AnalysisSource.h"

#include <cstdint>

// True when sfMinMaxOverview of count values over start .. end gives
// (minimum, maximum) pairs rather than raw frames.
inline bool sfMinMaxOverviewPairs(std::int64_t start, std::int64_t end, int count)
{
    return count > 0 && end - start >= count;
}

// values[0..count): when end - start < count, count raw frames from start
// (frames past the end of the file read as 0); otherwise, with chunks of
// L = (end - start) 2 / count frames laid end to end from start, chunk i
// gives values[2i] = its minimum and values[2i + 1] = its maximum (an odd
// count leaves the last value 0). count < 1 writes nothing. False when
// memory ran short or cancel asked for a stop (checked between chunks);
// values are then all 0.
bool sfMinMaxOverview(const SfAnalysisSource &source, int channel, std::int64_t start, std::int64_t end, int count,
                      float *values, const SfAnalysisProgress *cancel = nullptr);
