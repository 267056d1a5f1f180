/*
 * Prepares the head bar's numbers for copying and exporting. headSampleRange decides which table
 * applies: a range with frames in it calls for headSampleValues, an empty one for
 * headOverviewValues. Both label their blocks with a comment and the origin.
 */
#include "HeadValues.h"

#include "ValueNumber.h"
#include "WaveValues.h"
#include "resources/son/ValueTexts.h"

#include <algorithm>
#include <vector>

using son_value_text::kSampleRowLimit;

HeadSampleRange headSampleRange(std::uint32_t start, std::uint32_t end, std::uint32_t length, int columns)
{
    // For 500 frames and 800 columns with nothing selected this gives 0 to 500. The 64-bit cast
    // keeps the comparison with the signed column count signed.
    if (start >= end && std::int64_t(length) < columns)
        return {0, length};
    // start < end is checked first, so the subtraction cannot wrap.
    if (start < end && end - start <= std::uint32_t(kSampleRowLimit))
        return {start, end};
    return {};
}

ValueTable headSampleValues(const ValueOrigin &selection, const float *samples, int count)
{
    ValueBlock block = sampleValues(selection, samples, count);
    block.comments = {"every sample of the region on the head selection's channel (selections of at most " +
                      valueText(std::int64_t(kSampleRowLimit)) +
                      " frames, or the whole of a file shorter than the overview), in sample units"};
    prependOrigin(block, selection, nullptr);
    return {{std::move(block)}};
}

// Each envelopes[c] must hold 2 x columns values, as they are read without a check.
ValueTable headOverviewValues(const ValueOrigin &file, const float *const *envelopes, int channels, int columns)
{
    ValueTable table;
    const int count = 2 * columns;
    std::vector<float> pairs(static_cast<std::size_t>(std::max(count, 0)));
    for (int c = 0; c < channels; ++c) {
        // The overview keeps (maximum, minimum) for samples wider than a byte.
        for (int k = 0; k + 1 < count; k += 2) {
            // Sorts each pair, so a stored (0.5, -0.3) becomes (-0.3, 0.5) and the minimum comes
            // first whichever order the overview uses.
            const auto [low, high] = std::minmax(envelopes[c][k], envelopes[c][k + 1]);
            pairs[std::size_t(k)] = low;
            pairs[std::size_t(k) + 1] = high;
        }
        ValueOrigin origin = file;
        origin.region.channel = c;
        ValueBlock block = extremeValues(origin, pairs.data(), count);
        block.comments = {"minimum and maximum of each chunk of " + valueText(extremeChunk(origin.region, count)) +
                              " frames, one per column of the head's overview, in sample units (no selection, or "
                              "one longer than " +
                              valueText(std::int64_t(kSampleRowLimit)) + " frames)"};
        prependOrigin(block, origin, nullptr);
        table.blocks.push_back(std::move(block));
    }
    return table;
}
