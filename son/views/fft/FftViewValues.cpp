/*
 * Builds a table of one block for either pane of a spectrum window: a shared builder supplies the
 * numbers, a comment line states their unit, and the origin is added last.
 */
#include "FftViewValues.h"

#include "ValueNumber.h"
#include "WaveValues.h"

namespace {
constexpr const char *kDbLevels = "level: power in dB";
constexpr const char *kMagnitudeLevels = "level: magnitude";
constexpr const char *kWaveSamples = "the samples the waveform pane shows, in sample units";
} // namespace

ValueTable spectrumPaneValues(const ValueOrigin &origin, const SfSpecParams &params, bool db)
{
    ValueBlock block = spectrumValues(params.spectrum, params.smoothed, params.Lfft / 2, params.Lfft, origin.sr);
    block.comments.emplace_back(db ? kDbLevels : kMagnitudeLevels);
    prependOrigin(block, origin, &params);
    return {{std::move(block)}};
}

ValueTable spectrumWaveValues(const ValueOrigin &origin, const float *values, int count, bool pairs)
{
    ValueBlock block = pairs ? extremeValues(origin, values, count) : sampleValues(origin, values, count);
    // This assignment replaces whatever comments the builder left, whereas the spectrum table
    // appends to them. It therefore has to stand before any step that adds comments to keep.
    block.comments = {pairs ? "minimum and maximum of each chunk of " + valueText(extremeChunk(origin.region, count)) +
                                  " frames the waveform pane shows, in sample units"
                            : kWaveSamples};
    prependOrigin(block, origin, nullptr);
    return {{std::move(block)}};
}
