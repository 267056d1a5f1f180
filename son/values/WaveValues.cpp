/*
 * Builds waveform tables by pairing each value, or each minimum and maximum, with the frame it
 * starts at, counted from the start of the file.
 */
#include "WaveValues.h"

#include "ValueNumber.h"

ValueBlock sampleValues(const ValueOrigin &origin, const float *values, int count)
{
    ValueBlock block;
    block.columns = {"frame", "time_s", "sample"};
    for (int k = 0; values && k < count; ++k) {
        const std::int64_t frame = std::int64_t(origin.region.start) + k;
        block.rows.push_back({valueText(frame), secondsText(frame, origin.sr), valueText(double(values[k]))});
    }
    return block;
}

std::int64_t extremeChunk(const SfAnalysisRegion &region, int count)
{
    // A region of 1000 frames with count 20 has 10 pairs, so a chunk is 1000 * 2 / 20 = 100
    // frames. The division rounds down.
    return count > 1 ? (std::int64_t(region.end) - region.start) * 2 / count : 0;
}

ValueBlock extremeValues(const ValueOrigin &origin, const float *pairs, int count)
{
    const std::int64_t chunk = extremeChunk(origin.region, count);
    ValueBlock block;
    block.columns = {"chunk", "frame", "time_s", "minimum", "maximum"};
    // count counts single values, so an odd last one without a partner is dropped.
    for (int pair = 0; pairs && pair < count / 2; ++pair) {
        const std::int64_t frame = origin.region.start + pair * chunk;
        block.rows.push_back({valueText(std::int64_t(pair)), valueText(frame), secondsText(frame, origin.sr),
                              valueText(double(pairs[2 * pair])), valueText(double(pairs[2 * pair + 1]))});
    }
    return block;
}
