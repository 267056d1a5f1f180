// The samples of a region of a sound file as the views read them.
#pragma once

#include "AnalysisSource.h"

#include <cstdint>
#include <memory>

// frames x channels floats, frame after frame (channels interleaved, as
// stored), so that whole frames are converted in one pass.
struct SampleBlock {
    std::unique_ptr<float[]> values;
    std::int64_t frames = 0;
    int channels = 0;
};

// Frames region.start .. region.end of one channel (channel >= 0) or of
// every channel (channel < 0), in the integer range of the sample width
// (float samples scaled by 2^31); divided by full scale (+-1) when scaled.
// Throws std::bad_alloc when the block does not fit, FileError when the
// samples cannot be read. Any thread.
SampleBlock readSamples(const SfAnalysisSource &source, std::int64_t start, std::int64_t end, int channel,
                        bool scaled);
