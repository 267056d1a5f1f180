#include "SampleRead.h"

#include "ChannelLevels.h"
#include "PythonErrors.h"
#include "resources/tools/ToolTexts.h"

#include <algorithm>
#include <new>

namespace {

// Frames per read of a single channel, which sfReadChannel counts in int.
constexpr std::int64_t kChannelFramesPerRead = 1 << 24;

// The region lies inside the sound data, so a short read is a failed one.
void readChannel(const SfSampleSource &samples, float *column, std::int64_t start, std::int64_t frames, int channel)
{
    for (std::int64_t at = 0; at < frames; at += kChannelFramesPerRead) {
        const int want = static_cast<int>(std::min(kChannelFramesPerRead, frames - at));
        if (sfReadChannel(samples, column + at, want, start + at, channel) != want)
            throw FileError(tool_text::kUnreadableSamples);
    }
}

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
    float *values = block.values.get();
    if (channel >= 0) {
        readChannel(source.samples, values, start, block.frames, channel);
        if (scaled)
            std::transform(values, values + block.frames, values, [scale](float v) { return v * scale; });
    } else if (sfReadInterleaved(source.samples, values, block.frames, start, scale) != block.frames) {
        throw FileError(tool_text::kUnreadableSamples);
    }
    return block;
}
