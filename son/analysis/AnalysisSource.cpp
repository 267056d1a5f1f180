/*
 * Checks that a channel can be decoded and reads its frames as floats, zero-filling whatever the
 * file cannot supply.
 */
#include "AnalysisSource.h"

#include <algorithm>

bool sfReadableChannel(const SfAnalysisSource &source, int channel)
{
    const SfSampleSource &s = source.samples;
    if (s.nch < 1 || channel < 0 || channel >= s.nch || s.bpf % s.nch != 0)
        return false;
    // Bytes per sample: a 4-byte frame of 2 channels gives 2.
    const int bps = s.bpf / s.nch;
    return bps >= 1 && bps <= 4;
}

int sfReadFrames(const SfAnalysisSource &source, float *out, const float *window, int count, std::int64_t startFrame,
                 int channel)
{
    if (count < 1)
        return 0;
    // A start past the end clamps to 0. With len 1000, startFrame 900 and count 256, 100 frames
    // are read and 156 zeroed.
    const std::int64_t available = std::clamp<std::int64_t>(source.len - startFrame, 0, count);
    int got = 0;
    if (available > 0) {
        const int want = static_cast<int>(available);
        got = window ? sfReadChannelWindowed(source.samples, out, window, want, startFrame, channel)
                     : sfReadChannel(source.samples, out, want, startFrame, channel);
    }
    std::fill(out + got, out + count, 0.0f);
    return got;
}
