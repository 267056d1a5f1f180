/*
 * Times the wave and RMS envelopes computed back to back into one buffer allocated before the
 * loop.
 */
#include "EnvelopeTiming.h"

#include "OverviewEnvelopes.h"

#include <vector>

void timeEnvelopes(benchmark::State &state, const SfRecord &rec, int64_t dataBytes, int screenWidth)
{
    const int points = 2 * screenWidth;
    // The wave values fill the first half, the RMS values the second: stereo at 1920 pixels takes
    // 2 * 2 * 3840 = 15360 floats.
    std::vector<float> values(static_cast<size_t>(rec.nch) * 2 * points);
    for (auto _ : state) {
        computeWaveEnvelope(rec, points, values.data(), {});
        computeRmsEnvelope(rec, points, values.data() + rec.nch * points, {});
        benchmark::DoNotOptimize(values.data());
    }
    state.SetBytesProcessed(state.iterations() * dataBytes);
}
