/*
 * Measures each channel of a region in one pass per channel, reading block by block and gathering
 * peak, sum, sum of squares and clip count in raw sample units. Only at the end are these divided
 * by full scale, so the clip test compares undivided sample values.
 */
#include "ChannelLevels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Bounds the buffer at 65536 floats however long the region is.
constexpr int kBlockFrames = 1 << 16;

} // namespace

double sfFullScale(int bps)
{
    return bps >= 1 && bps <= 4 ? std::ldexp(1.0, 8 * bps - 1) : 0.0;
}

double sfLevelDb(double ratio)
{
    return ratio > 0.0 ? 20.0 * std::log10(ratio) : -std::numeric_limits<double>::infinity();
}

std::vector<SfChannelLevels> sfComputeLevels(const SfAnalysisSource &source, const SfAnalysisRegion &region)
{
    // Channel 0 stands for all, as the width test does not depend on the channel. Passing it also
    // guarantees nch >= 1 for the division below.
    if (!sfReadableChannel(source, 0))
        return {};
    const SfSampleSource &s = source.samples;
    const int bps = s.bpf / s.nch;
    const double full = sfFullScale(bps);
    // Integers clip at their most negative and most positive codes; floats
    // (scaled to the 32-bit range) at magnitude 1.
    const bool floats = bps == 4 && (s.fmt & SF_FLOAT) != 0;
    // For 16-bit integers full is 32768 and top 32767, the largest positive code.
    const double top = floats ? full : full - 1.0;
    // A region reaching past the file is cut here, so the zeros sfReadFrames pads with never
    // dilute the mean or RMS.
    const std::int64_t end = std::min<std::int64_t>(region.end, source.len);
    const std::int64_t frames = std::max<std::int64_t>(0, end - region.start);
    std::vector<SfChannelLevels> levels(static_cast<size_t>(s.nch));
    std::vector<float> block(static_cast<size_t>(std::min<std::int64_t>(std::max<std::int64_t>(frames, 1), kBlockFrames)));
    for (int channel = 0; channel < s.nch; ++channel) {
        double peak = 0.0, sum = 0.0, squares = 0.0;
        std::int64_t clipped = 0;
        for (std::int64_t first = region.start; first < end; first += kBlockFrames) {
            const int count = static_cast<int>(std::min<std::int64_t>(kBlockFrames, end - first));
            sfReadFrames(source, block.data(), nullptr, count, first, channel);
            for (int i = 0; i < count; ++i) {
                const double x = block[static_cast<size_t>(i)];
                peak = std::max(peak, std::fabs(x));
                sum += x;
                squares += x * x;
                // The comparison adds 1 or 0.
                clipped += x >= top || x <= -full;
            }
        }
        SfChannelLevels &l = levels[static_cast<size_t>(channel)];
        l.clipped = clipped;
        // With no frames the entry keeps its zeros and nothing is divided by 0.
        if (frames > 0) {
            l.peak = peak / full;
            l.dc = sum / static_cast<double>(frames) / full;
            l.rms = std::sqrt(squares / static_cast<double>(frames)) / full;
        }
    }
    return levels;
}
