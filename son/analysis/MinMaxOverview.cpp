#include "MinMaxOverview.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace {

// Long chunks are read in pieces, so memory stays small whatever the region.
constexpr std::int64_t kFramesPerRead = 65536;

} // namespace

bool sfMinMaxOverview(const SfAnalysisSource &source, int channel, std::uint32_t start, std::uint32_t end, int count,
                      float *values)
{
    if (count < 1)
        return true;
    std::fill(values, values + count, 0.0f);
    const std::int64_t span = end > start ? std::int64_t{end} - start : 0;
    if (span < count) {
        sfReadFrames(source, values, nullptr, count, start, channel);
        return true;
    }
    const std::int64_t chunk = span * 2 / count;
    const int piece = static_cast<int>(std::min(chunk, kFramesPerRead));
    std::unique_ptr<float[]> frames(new (std::nothrow) float[static_cast<std::size_t>(piece)]);
    if (!frames)
        return false;
    std::int64_t at = start;
    for (int i = 0; i < count / 2; ++i) {
        float low = std::numeric_limits<float>::infinity();
        float high = -low;
        for (std::int64_t left = chunk; left > 0;) {
            const int n = static_cast<int>(std::min<std::int64_t>(left, piece));
            sfReadFrames(source, frames.get(), nullptr, n, at, channel);
            const auto [lo, hi] = std::minmax_element(frames.get(), frames.get() + n);
            low = std::min(low, *lo);
            high = std::max(high, *hi);
            at += n;
            left -= n;
        }
        values[2 * i] = low;
        values[2 * i + 1] = high;
    }
    return true;
}
