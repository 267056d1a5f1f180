#include "WaveDisplay.h"

#include "resources/son/WaveTexts.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Chunks can span millions of frames; they are read in pieces this long so
// the scratch buffer stays small.
constexpr int kPieceFrames = 65536;

struct ChunkExtremes {
    float minimum = 0.0f;
    float maximum = 0.0f;
    std::int64_t frames = 0;
};

// Minimum and maximum of up to length frames from first; a short piece ends
// the chunk, as the data ended there.
ChunkExtremes readChunk(const WaveFrameReader &read, float *scratch, std::uint32_t first, std::int64_t length)
{
    ChunkExtremes chunk;
    while (chunk.frames < length) {
        const int wanted = int(std::min<std::int64_t>(kPieceFrames, length - chunk.frames));
        const int got = std::clamp(read(scratch, wanted, std::uint32_t(first + chunk.frames)), 0, wanted);
        if (got > 0) {
            const auto [low, high] = std::minmax_element(scratch, scratch + got);
            if (chunk.frames == 0) {
                chunk.minimum = *low;
                chunk.maximum = *high;
            } else {
                chunk.minimum = std::min(chunk.minimum, *low);
                chunk.maximum = std::max(chunk.maximum, *high);
            }
        }
        chunk.frames += got;
        if (got < wanted)
            break;
    }
    return chunk;
}

} // namespace

int waveDisplayCount(std::uint32_t length, int screenWidth)
{
    if (screenWidth <= 0)
        return 0;
    const std::int64_t most = std::int64_t(son_wave::kValuesPerScreenPixel) * screenWidth;
    return int(std::min<std::int64_t>(length, most));
}

std::int64_t fillWaveDisplay(const WaveFrameReader &read, float *values, int count, std::uint32_t first,
                             std::uint32_t end)
{
    if (!values || count <= 0)
        return 0;
    std::fill(values, values + count, 0.0f);
    if (end <= first)
        return 0;
    const std::int64_t span = std::int64_t(end) - first;
    // A region of exactly count frames shows them raw: pairs of two frames
    // would hold the same frames in a different order.
    if (span <= count)
        return std::clamp(read(values, count, first), 0, count);

    const std::int64_t chunkLength = span * 2 / count;
    auto scratch = std::make_unique<float[]>(std::size_t(std::min<std::int64_t>(kPieceFrames, chunkLength)));
    std::int64_t position = first;
    for (int pair = 0; pair < count / 2; ++pair) {
        const ChunkExtremes chunk = readChunk(read, scratch.get(), std::uint32_t(position), chunkLength);
        values[2 * pair] = chunk.minimum;
        values[2 * pair + 1] = chunk.maximum;
        position += chunk.frames;
    }
    return position - first;
}

float waveDisplayMaximum(const float *values, int count)
{
    float largest = 0.0f;
    for (int i = 0; values && i < count; ++i)
        largest = std::max(largest, std::fabs(values[i]));
    return float(son_wave::kDisplayHeadroom * largest);
}

WaveDrawRange waveDrawRange(float minimum, float maximum)
{
    if (maximum > minimum)
        return {minimum, maximum};
    return {};
}
