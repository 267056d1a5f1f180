// Peak, RMS, DC offset and clipped samples of every channel of a region, the
// numbers a level meter or sox's "stats" gives. No Qt; any thread.
#pragma once

#include "AnalysisSource.h"

#include <cstdint>
#include <vector>

struct SfChannelLevels {
    double peak = 0.0;        // largest |sample| / full scale, 0 .. 1 (floats may exceed 1)
    double rms = 0.0;         // root mean square / full scale
    double dc = 0.0;          // mean / full scale, -1 .. 1
    std::int64_t clipped = 0; // samples at either end of the integer range (floats: |x| >= 1)
};

// Full scale of the decoded samples of width bps bytes: 2^(8 bps - 1), so
// that the most negative integer code reads -1 (floats: 2^31, as the readers
// scale them). 0 for a width the readers do not decode.
double sfFullScale(int bps);

// One entry per channel over frames region.start .. region.end (region.channel
// is ignored); empty for an unreadable source. An empty region gives zeros.
std::vector<SfChannelLevels> sfComputeLevels(const SfAnalysisSource &source, const SfAnalysisRegion &region);

// 20 log10 of a ratio to full scale (peak or RMS); -inf for 0.
double sfLevelDb(double ratio);
