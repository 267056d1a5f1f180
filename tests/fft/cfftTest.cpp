// cfft: the power-in-dB and magnitude spectra on both of its paths (the
// real transform below 2^16 points, the complex one from 2^16 on).
#include "GuardedBuffer.h"
#include "Reference.h"

#include "OruxFft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr int powerInDb = 1;
constexpr int magnitude = 0;

// cfft of x in a guarded buffer with the room the short path needs.
std::vector<float> spectrumOf(const std::vector<float> &x, int mode)
{
    GuardedBuffer buffer(x.size() + 2);
    std::copy(x.begin(), x.end(), buffer.data());
    cfft(buffer.data(), static_cast<int>(x.size()), mode);
    EXPECT_TRUE(buffer.guardsIntact());
    return {buffer.data(), buffer.data() + x.size() / 2};
}

TEST(Spectrum, ZerosGiveMinusInfinityInDbAndZeroMagnitude)
{
    for (std::size_t n : {std::size_t{8}, std::size_t{32768}, std::size_t{65536}}) {
        SCOPED_TRACE(n);
        const std::vector<float> zeros(n, 0.0f);
        for (float level : spectrumOf(zeros, powerInDb))
            ASSERT_EQ(level, -std::numeric_limits<float>::infinity());
        for (float value : spectrumOf(zeros, magnitude))
            ASSERT_EQ(value, 0.0f);
    }
}

// A cosine of amplitude a centred on bin k gives a n/2 there on either
// path; every mode other than 1 means magnitude.
TEST(Spectrum, ToneLevelOnBothPaths)
{
    struct Case {
        std::size_t n;
        std::size_t bin;
        int mode;
        float expected;
    };
    const double amplitude = 0.5;
    const auto db = [&](std::size_t n) { return static_cast<float>(20.0 * std::log10(amplitude * n / 2)); };
    const Case cases[] = {
        {32768, 1000, powerInDb, db(32768)},
        {65536, 2000, powerInDb, db(65536)},
        {1024, 17, magnitude, static_cast<float>(amplitude * 512)},
        {65536, 17, 7, static_cast<float>(amplitude * 32768)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<float> x(c.n);
        for (std::size_t i = 0; i < c.n; ++i)
            x[i] = static_cast<float>(amplitude * std::cos(2.0 * std::numbers::pi * static_cast<double>(c.bin * i) /
                                                           static_cast<double>(c.n)));
        const std::vector<float> spectrum = spectrumOf(x, c.mode);
        EXPECT_NEAR(spectrum[c.bin], c.expected, 1e-3 * std::abs(c.expected));
        const float floor = c.mode == powerInDb ? c.expected - 60.0f : c.expected * 1e-3f;
        for (std::size_t k = 0; k < spectrum.size(); ++k) {
            if (k != c.bin) {
                ASSERT_LT(spectrum[k], floor) << "bin " << k;
            }
        }
    }
}

// Random data on the long path against FFTW's magnitudes, bin by bin.
TEST(Spectrum, LongPathAgreesWithFftw)
{
    const std::size_t n = 65536;
    const std::vector<float> x = noise(n, 11);
    const std::vector<std::complex<float>> expected = fftwRealForward(x);
    const std::vector<float> spectrum = spectrumOf(x, magnitude);
    const double tolerance = binTolerance(n, rms(x));
    for (std::size_t k = 0; k < n / 2; ++k)
        ASSERT_NEAR(spectrum[k], std::abs(expected[k]), tolerance) << "bin " << k;
}

} // namespace
