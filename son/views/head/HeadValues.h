// The numbers of the head bar for "Copy Values" and "Export Values...": the
// samples of a short head selection, or per channel the minimum and maximum
// of every column of the file's waveform overview. A comment line says
// which. Pure; any thread.
#pragma once

#include "AnalysisValues.h"

#include <cstdint>

class HeadOverview;

// The frames exported sample by sample: the selection start .. end when it
// is not empty and at most son_value_text::kSampleRowLimit frames long; for
// a file of fewer frames than the overview has columns (which only repeat
// its samples), the whole file (length frames) when nothing is selected.
// An empty range (start = end) exports the overview.
struct HeadSampleRange {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};
HeadSampleRange headSampleRange(std::uint32_t start, std::uint32_t end, std::uint32_t length, int columns);

// selection: the file, its rate and the exported range on its channel;
// samples: the range's frames of that channel, in sample units.
ValueTable headSampleValues(const ValueOrigin &selection, const float *samples, int count);

// file: the file, its rate and the whole file as the region; envelopes[c]:
// channel c's 2 x columns waveform overview values, pairs as the overview
// stores them (either order). One block per channel.
ValueTable headOverviewValues(const ValueOrigin &file, const float *const *envelopes, int channels, int columns);
