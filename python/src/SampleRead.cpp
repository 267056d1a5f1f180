#include "SampleRead.h"

#include "ChannelLevels.h"
#include "PythonErrors.h"

#include <algorithm>
#include <new>

namespace {

// Frames per read: whole blocks of the stored data at once, few enough to
// stay in the cache.
constexpr std::int64_t kFramesPerRead = 1 << 16;

} // namespace

SampleBlock readSamples(const SfAnalysisSource &source, std::int64_t start, std::int64_t end, int channel,
                        bool scaled)
{
    SampleBlock block;
    block.frames = end - start;
    block.channels = channel < 0 ? source.samples.nch : 1;
    const auto count = static_cast<std::size_t>(block.frames) * static_cast<std::size_t>(block.channels);
    block.values.reset(new float[std::max<std::size_t>(count, 1)]);
    const float scale = scaled ? static_cast<float>(1.0 / sfFullScale(source.samples.bpf / source.samples.nch)) : 1.0f;
    for (int c = 0; c < block.channels; ++c) {
        float *column = block.values.get() + static_cast<std::size_t>(c) * static_cast<std::size_t>(block.frames);
        const int from = channel < 0 ? c : channel;
        for (std::int64_t at = 0; at < block.frames; at += kFramesPerRead) {
            const int want = static_cast<int>(std::min(kFramesPerRead, block.frames - at));
            if (sfReadFrames(source, column + at, nullptr, want, start + at, from) != want)
                throw FileError("the samples of this file cannot be read");
        }
        if (scaled)
            std::transform(column, column + block.frames, column, [scale](float v) { return v * scale; });
    }
    return block;
}
