#include "MinMaxOverview.h"

#include "ParallelRange.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <new>

namespace {

// Long chunks are read in pieces, so memory stays small whatever the region.
constexpr std::int64_t kFramesPerRead = 65536;
// Chunks per core before a second core is worth starting.
constexpr std::int64_t kChunksPerPart = 16;

// minMax[0], minMax[1] = the smallest and largest of the length frames from
// first, read through frames (piece floats) a piece at a time.
void chunkMinMax(const SfAnalysisSource &source, int channel, std::int64_t first, std::int64_t length, float *frames,
                 int piece, float *minMax)
{
    float low = std::numeric_limits<float>::infinity();
    float high = -low;
    for (std::int64_t at = first; at < first + length;) {
        const int n = static_cast<int>(std::min<std::int64_t>(first + length - at, piece));
        sfReadFrames(source, frames, nullptr, n, at, channel);
        const auto [lo, hi] = std::minmax_element(frames, frames + n);
        low = std::min(low, *lo);
        high = std::max(high, *hi);
        at += n;
    }
    minMax[0] = low;
    minMax[1] = high;
}

} // namespace

bool sfMinMaxOverview(const SfAnalysisSource &source, int channel, std::int64_t start, std::int64_t end, int count,
                      float *values, const SfAnalysisProgress *cancel)
{
    if (count < 1)
        return true;
    std::fill(values, values + count, 0.0f);
    const std::int64_t span = end > start ? end - start : 0;
    if (!sfMinMaxOverviewPairs(start, end, count)) {
        sfReadFrames(source, values, nullptr, count, start, channel);
        return true;
    }
    const std::int64_t chunk = span * 2 / count;
    const int piece = static_cast<int>(std::min(chunk, kFramesPerRead));
    std::atomic<bool> ok{true};
    sfRunParts(count / 2, kChunksPerPart, [&](int, std::int64_t firstChunk, std::int64_t endChunk) {
        std::unique_ptr<float[]> frames(new (std::nothrow) float[static_cast<std::size_t>(piece)]);
        if (!frames) {
            ok = false;
            return;
        }
        for (std::int64_t i = firstChunk; i < endChunk && ok; ++i) {
            if (cancel && cancel->cancelRequested())
                ok = false;
            else
                chunkMinMax(source, channel, start + i * chunk, chunk, frames.get(), piece, values + 2 * i);
        }
    });
    if (!ok)
        std::fill(values, values + count, 0.0f);
    return ok;
}
