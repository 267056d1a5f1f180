#include "SampleRead.h"

#include "ChannelLevels.h"
#include "PythonErrors.h"
#include "resources/tools/ToolTexts.h"

#include <algorithm>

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

void readSamples(const SfAnalysisSource &source, std::int64_t start, std::int64_t end, int channel, bool scaled,
                 float *out)
{
    const std::int64_t frames = end - start;
    const float scale = scaled ? static_cast<float>(1.0 / sfFullScale(source.samples.bpf / source.samples.nch)) : 1.0f;
    if (channel >= 0) {
        readChannel(source.samples, out, start, frames, channel);
        if (scaled)
            std::transform(out, out + frames, out, [scale](float v) { return v * scale; });
    } else if (sfReadInterleaved(source.samples, out, frames, start, scale) != frames) {
        throw FileError(tool_text::kUnreadableSamples);
    }
}
