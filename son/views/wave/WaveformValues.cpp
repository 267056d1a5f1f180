#include "WaveformValues.h"

#include "ValueNumber.h"
#include "resources/son/ValueTexts.h"

#include <string>
#include <vector>

namespace {

ValueBlock samples(const ValueOrigin &origin, const WaveFrameReader &read, int frames)
{
    ValueBlock block;
    block.comments = {"every sample of the region (regions of at most " +
                      valueText(std::int64_t(son_value_text::kSampleRowLimit)) + " frames), in sample units"};
    block.columns = {"frame", "time_s", "sample"};
    std::vector<float> values(static_cast<std::size_t>(frames), 0.0f);
    read(values.data(), frames, origin.region.start);
    for (int k = 0; k < frames; ++k) {
        const std::int64_t frame = std::int64_t(origin.region.start) + k;
        block.rows.push_back(
            {valueText(frame), secondsText(frame, origin.sr), valueText(double(values[std::size_t(k)]))});
    }
    return block;
}

// Chunks as the display made them: (end - start) x 2 / count frames each.
ValueBlock extremes(const ValueOrigin &origin, const float *display, int count)
{
    const std::int64_t chunk = count > 1 ? (std::int64_t(origin.region.end) - origin.region.start) * 2 / count : 0;
    ValueBlock block;
    block.comments = {"minimum and maximum of each chunk of " + valueText(chunk) +
                      " frames, in sample units (regions longer than " +
                      valueText(std::int64_t(son_value_text::kSampleRowLimit)) + " frames)"};
    block.columns = {"chunk", "frame", "time_s", "minimum", "maximum"};
    for (int pair = 0; display && pair < count / 2; ++pair) {
        const std::int64_t frame = origin.region.start + pair * chunk;
        block.rows.push_back({valueText(std::int64_t(pair)), valueText(frame), secondsText(frame, origin.sr),
                              valueText(double(display[2 * pair])), valueText(double(display[2 * pair + 1]))});
    }
    return block;
}

} // namespace

ValueTable waveformValues(const ValueOrigin &origin, const WaveFrameReader &read, const float *display, int count)
{
    const std::int64_t frames = std::int64_t(origin.region.end) - origin.region.start;
    ValueBlock block = frames <= son_value_text::kSampleRowLimit ? samples(origin, read, int(frames))
                                                                  : extremes(origin, display, count);
    prependOrigin(block, origin, nullptr);
    return {{std::move(block)}};
}
