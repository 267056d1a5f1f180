// The demo recording must give the first screenshot something to show: one
// channel at a common rate, loud but never clipped, bird-like syllables and a
// voice-like part with harmonics, and a pause of silence between them.
#include "OruxDsp.h"
#include "OruxFft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kRate = 44100;
// Samples are compared in 16-bit units, not scaled to 1.
constexpr double kFullScale = 32768;

std::vector<float> readDemo(SfHeader &h)
{
    std::memset(&h, 0, sizeof h);
    conInitHead(&h, ORUX_DEMO_WAV);
    if (sfopen(&h, 'r') != 1)
        return {};
    std::vector<float> samples(static_cast<std::size_t>(h.len));
    // Shrinks the vector to the count getsigf() reports, so a short read shows up in the test as a
    // size that differs from h.len.
    samples.resize(static_cast<std::size_t>(getsigf(&h, samples.data(), h.len, 0, 0)));
    sfclose(h.fd);
    return samples;
}

struct Silence {
    std::size_t begin = 0, end = 0;
};

// Trims the zeros at both ends, then walks the runs between them and keeps the longest, the first
// one on a tie. For 0 0 5 0 0 0 7 0 the result is begin 3, end 6. If all samples are zero, first
// lies behind last, the loop does not run and the result is empty.
Silence longestInnerSilence(const std::vector<float> &x)
{
    const auto first = std::find_if(x.begin(), x.end(), [](float v) { return v != 0; });
    const auto last = std::find_if(x.rbegin(), x.rend(), [](float v) { return v != 0; }).base();
    Silence best;
    for (auto it = first; it < last;) {
        const auto zeros = std::find_if(it, last, [](float v) { return v == 0; });
        const auto sound = std::find_if(zeros, last, [](float v) { return v != 0; });
        if (sound - zeros > static_cast<std::ptrdiff_t>(best.end - best.begin))
            best = {static_cast<std::size_t>(zeros - x.begin()), static_cast<std::size_t>(sound - x.begin())};
        it = sound;
    }
    return best;
}

// Levels in dB of a Hann-windowed block of n samples at x[at..].
std::vector<float> spectrum(const std::vector<float> &x, std::size_t at, int n)
{
    std::vector<float> block(static_cast<std::size_t>(n) + 2);
    for (int k = 0; k < n; ++k)
        block[static_cast<std::size_t>(k)] =
            x[at + static_cast<std::size_t>(k)] * static_cast<float>(0.5 - 0.5 * std::cos(2 * M_PI * k / n));
    // The transform works in place; afterwards the first n / 2 floats are read as levels, where
    // bin k lies at k * 44100 / n Hz.
    cfft(block.data(), n, 1);
    block.resize(static_cast<std::size_t>(n / 2));
    return block;
}

std::size_t loudestBlock(const std::vector<float> &x, std::size_t from, std::size_t to, int n)
{
    std::size_t best = from;
    double bestEnergy = -1;
    // Blocks overlap by three quarters, so a short syllable is not missed by falling across a
    // block border. If no block fits, the result is from, which is why the caller checks the
    // part's length first.
    for (std::size_t at = from; at + static_cast<std::size_t>(n) <= to; at += static_cast<std::size_t>(n / 4)) {
        double energy = 0;
        for (int k = 0; k < n; ++k)
            energy += static_cast<double>(x[at + static_cast<std::size_t>(k)]) * x[at + static_cast<std::size_t>(k)];
        if (energy > bestEnergy)
            std::tie(best, bestEnergy) = std::pair{at, energy};
    }
    return best;
}

TEST(DemoRecording, IsMonoSixteenBitWithHarmonicPartsAroundAPause)
{
    SfHeader h;
    const std::vector<float> x = readDemo(h);
    ASSERT_EQ(x.size(), static_cast<std::size_t>(h.len)) << ORUX_DEMO_WAV;
    EXPECT_EQ(h.fmt & (SF_WAVE | SF_PCM), static_cast<unsigned>(SF_WAVE | SF_PCM));
    EXPECT_EQ(h.nch, 1);
    EXPECT_EQ(h.bps, 2);
    EXPECT_EQ(h.sr, kRate);
    EXPECT_GE(x.size(), 3u * kRate);
    EXPECT_LE(x.size(), 6u * kRate);

    const float peak = std::abs(*std::max_element(x.begin(), x.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_LT(peak, 0.9 * kFullScale) << "clipped or nearly so";
    EXPECT_GT(peak, 0.25 * kFullScale) << "too quiet to see";

    const Silence pause = longestInnerSilence(x);
    // 44100 * 3 / 10 is 13230 samples, or 0.3 s.
    EXPECT_GE(pause.end - pause.begin, kRate * 3u / 10) << "no pause of silence between the parts";

    struct Part {
        const char *name;
        std::size_t from, to;
        int block; // samples per spectrum: short for fast sweeps, long for low pitches
    };
    // The pause found above divides the recording. Bins are about 43 Hz wide with 1024 samples and
    // 21.5 Hz with 2048, enough to separate the harmonics of a low voice.
    const Part parts[] = {
        {"bird", 0, pause.begin, 1024},
        {"voice", pause.end, x.size(), 2048},
    };
    for (const Part &part : parts) {
        SCOPED_TRACE(part.name);
        ASSERT_GE(part.to, part.from + static_cast<std::size_t>(part.block));
        const std::vector<float> db = spectrum(x, loudestBlock(x, part.from, part.to, part.block), part.block);
        // The strongest component and whatever lies at twice its frequency:
        // a whistle's second harmonic, or a higher harmonic of the voice.
        const auto strongest = static_cast<std::size_t>(std::max_element(db.begin() + 2, db.end()) - db.begin());
        // Keeps both ranges below inside db, as the higher one ends at 2.5 times the strongest
        // bin.
        ASSERT_LT(strongest * 5 / 2, db.size());
        const auto at = [&db](std::size_t lo, std::size_t hi) { return std::pair{db.begin() + static_cast<std::ptrdiff_t>(lo), db.begin() + static_cast<std::ptrdiff_t>(hi)}; };
        // Two bins of slack on each side absorb the rounding of the strongest bin. A 3000 Hz
        // whistle in a block of 1024 lies at 69.7 and peaks near bin 70; its second harmonic at
        // 139.3 falls into the searched bins 138 to 142, and the valley is sought in bins 105 to
        // 174.
        const auto [peakLo, peakHi] = at(2 * strongest - 2, 2 * strongest + 3);
        const auto [valleyLo, valleyHi] = at(strongest * 3 / 2, strongest * 5 / 2);
        const float harmonic = *std::max_element(peakLo, peakHi);
        const float valley = *std::min_element(valleyLo, valleyHi);
        EXPECT_GT(harmonic - valley, 20.f) << "no harmonic at " << 2.0 * static_cast<double>(strongest) * kRate / part.block << " Hz";
        EXPECT_GT(harmonic, db[strongest] - 40) << "harmonic too weak to see";
    }
}

} // namespace
