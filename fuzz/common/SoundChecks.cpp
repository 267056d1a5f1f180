/*
 * Checks a sound record in two steps: checkRecord tests that its fields agree with each other and
 * with the file size, then readEdges, which relies on at least one channel and a non-negative
 * length, reads both ends and passes the plain samples to checkRange.
 */
#include "SoundChecks.h"

#include "FuzzCheck.h"
#include "toolkit/SfChannelReader.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kEdgeFrames = 64; // frames read at each end of the data

} // namespace

void checkRecord(const SfRecord &rec, size_t fileBytes)
{
    FUZZ_CHECK(rec.nch >= 1 && rec.nch <= 65535);
    FUZZ_CHECK(rec.bps >= 1 && rec.bps <= 4);
    FUZZ_CHECK(rec.bpf == rec.bps * rec.nch);
    FUZZ_CHECK(rec.sr >= 1);
    FUZZ_CHECK(rec.ofs >= 0 && rec.len >= 0);
    // A record without frames passes even when ofs lies past the end of the file.
    FUZZ_CHECK(rec.ofs + rec.len * rec.bpf <= static_cast<int64_t>(fileBytes) || rec.len == 0);
    FUZZ_CHECK((rec.fmt & SF_PCM) != 0);
}

void checkRange(const SfRecord &rec, const float *samples, int count)
{
    // Float samples are stored as they are and may hold any value, NaN included, so no range
    // applies.
    if (rec.bps == 4 && (rec.fmt & SF_FLOAT))
        return;
    // Two bytes per sample give 2^15, so the range is -32768 to 32768.
    const double limit = std::ldexp(1.0, 8 * rec.bps - 1);
    for (int i = 0; i < count; ++i)
        FUZZ_CHECK(samples[i] >= -limit && samples[i] <= limit); // 2^31 - 1 rounds up to 2^31 as a float
}

void readEdges(const SfRecord &rec)
{
    // With 100 frames the starts are 0 and 36; with 10, count is 10 and both starts are 0.
    const int count = static_cast<int>(std::min<int64_t>(rec.len, kEdgeFrames));
    std::vector<float> plain(kEdgeFrames), windowed(kEdgeFrames);
    // A window of ones changes no sample, so both readers must return the same values.
    const std::vector<float> ones(kEdgeFrames, 1.0f);
    for (int channel : {0, rec.nch / 2, rec.nch - 1}) {
        for (int start : {0, static_cast<int>(rec.len - count)}) {
            FUZZ_CHECK(sfReadChannel(rec, plain.data(), count, start, channel) == count);
            checkRange(rec, plain.data(), count);
            FUZZ_CHECK(sfReadChannelWindowed(rec, windowed.data(), ones.data(), count, start, channel) == count);
            FUZZ_CHECK(std::equal(plain.begin(), plain.begin() + count, windowed.begin(),
                                  [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }));
        }
    }
}
