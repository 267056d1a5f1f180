/*
 * Builds the value table of a waveform window from one of two sources: frames fetched through the
 * reader for a short region, or the display's own extremes for a long one. Both paths produce a
 * single block whose comment line tells the reader which kind it holds.
 */
#include "WaveformValues.h"

#include "ValueNumber.h"
#include "WaveValues.h"
#include "resources/son/ValueTexts.h"

#include <string>
#include <vector>

namespace {

ValueBlock samples(const ValueOrigin &origin, const WaveFrameReader &read, int frames)
{
    // Zero-filled, so a frame the reader leaves unwritten shows as 0.
    std::vector<float> values(static_cast<std::size_t>(frames), 0.0f);
    read(values.data(), frames, std::uint32_t(origin.region.start));
    ValueBlock block = sampleValues(origin, values.data(), frames);
    block.comments = {"every sample of the region (regions of at most " +
                      valueText(std::int64_t(son_value_text::kSampleRowLimit)) + " frames), in sample units"};
    return block;
}

ValueBlock extremes(const ValueOrigin &origin, const float *display, int count)
{
    ValueBlock block = extremeValues(origin, display, count);
    block.comments = {"minimum and maximum of each chunk of " + valueText(extremeChunk(origin.region, count)) +
                      " frames, in sample units (regions longer than " +
                      valueText(std::int64_t(son_value_text::kSampleRowLimit)) + " frames)"};
    return block;
}

} // namespace

ValueTable waveformValues(const ValueOrigin &origin, const WaveFrameReader &read, const float *display, int count)
{
    const std::int64_t frames = std::int64_t(origin.region.end) - origin.region.start;
    ValueBlock block = frames <= son_value_text::kSampleRowLimit ? samples(origin, read, int(frames))
                                                                  : extremes(origin, display, count);
    // Runs after the helpers because they assign block.comments outright, which would drop lines
    // put there earlier.
    prependOrigin(block, origin, nullptr);
    return {{std::move(block)}};
}
