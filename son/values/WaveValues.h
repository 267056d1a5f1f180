// The rows of a waveform as exported by the waveform window, the head bar
// and the spectrum window's waveform pane: samples one by one, or the
// minimum and maximum of consecutive chunks as a display draws them. Values
// in sample units. Pure; any thread.
#pragma once

#include "AnalysisValues.h"

// "frame", "time_s", "sample": values[k] is frame origin.region.start + k.
ValueBlock sampleValues(const ValueOrigin &origin, const float *values, int count);

// "chunk", "frame", "time_s", "minimum", "maximum": pairs holds count / 2
// (minimum, maximum) pairs of consecutive chunks of
// (region.end - region.start) x 2 / count frames from the region's start.
ValueBlock extremeValues(const ValueOrigin &origin, const float *pairs, int count);

// The chunk length of extremeValues, in frames; 0 for fewer than two values.
std::int64_t extremeChunk(const SfAnalysisRegion &region, int count);
