/*
 * Compares the FFT code with a discrete Fourier transform summed term by term in higher precision,
 * and with results that can be worked out by hand. The transforms overwrite their input, so tests
 * that need a reference keep a copy of the samples. Both spectrum functions share one signature
 * and go through the same checks at 65536 points, while the empty-input rows record where their
 * results differ. The complex pair is checked forwards against the direct sum and then backwards
 * against the saved input.
 */
#include "toolkit/RadixTwoFft.h"
#include "toolkit/PowerSpectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

using SpectrumFunction = void (*)(float *, int, int);

// Bin k of the unscaled DFT of x, in long double.
std::complex<long double> directBin(const std::vector<float> &x, int k)
{
    // One bin costs n sine and cosine evaluations, so a whole spectrum of 65536 points computed
    // this way would take billions.
    const auto n = static_cast<long double>(x.size());
    std::complex<long double> sum = 0.0L;
    for (std::size_t m = 0; m < x.size(); ++m) {
        // Reduce k m modulo n first so the angle stays small and exact.
        const auto turns = static_cast<long double>((static_cast<unsigned long long>(k) * m) % x.size());
        const long double angle = -2.0L * std::numbers::pi_v<long double> * turns / n;
        sum += static_cast<long double>(x[m]) * std::complex<long double>(std::cos(angle), std::sin(angle));
    }
    return sum;
}

std::vector<float> cosineBlock(int n, int bin, int spare)
{
    // The spare floats follow the n samples and stay zero; the spectrum buffers in these tests are
    // n + 2 long.
    std::vector<float> x(static_cast<std::size_t>(n + spare), 0.0f);
    for (int m = 0; m < n; ++m)
        x[static_cast<std::size_t>(m)] = static_cast<float>(std::cos(2.0 * std::numbers::pi * bin * m / n));
    return x;
}

TEST(Spectrum, FullScaleCosineAtBin64Of1024)
{
    // The cosine puts n / 2 = 512 into bin 64, and 20 log10(512) = 54.1854.
    const struct {
        int db;
        double expected;
        const char *why;
    } rows[] = {
        {1, 54.1854, "10 log10(512^2): power not normalised by n"},
        {0, 512.0, "magnitude n/2"},
        {2, 512.0, "any mode but 1 is the magnitude"},
    };
    for (const auto &row : rows) {
        std::vector<float> data = cosineBlock(1024, 64, 2);
        sfSpectrum(data.data(), 1024, row.db);
        EXPECT_NEAR(data[64], row.expected, 1e-3) << row.why;
        // In dB form 0 stands for magnitude 1, so an empty neighbour must lie below it; minus
        // infinity passes as well.
        EXPECT_LT(data[63], row.db == 1 ? 0.0 : 1e-3) << "neighbour stays empty (" << row.why << ")";
    }
}

// Noise plus a tone at 65536 points: above the longest real transform, so
// the complex path must give the DFT's magnitudes.
TEST(Spectrum, LongPathMatchesDirectDft)
{
    constexpr int n = 65536;
    constexpr int toneBin = 1234;
    std::mt19937 random(20140521);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    std::vector<float> block(n + 2, 0.0f);
    for (int m = 0; m < n; ++m)
        block[m] = noise(random) + static_cast<float>(std::cos(2.0 * std::numbers::pi * toneBin * m / n));
    const std::vector<float> input(block.begin(), block.begin() + n);
    // The noise adds about n / 3 and the tone n / 2, together near 54600, which makes the
    // tolerance about 0.023 against a tone bin near 32768.
    long double energy = 0.0L;
    for (float v : input)
        energy += static_cast<long double>(v) * v;
    // Single-precision rounding over 16 stages stays far below 1e-4 of the
    // block's norm, the typical size of a noise bin.
    const double tolerance = 1e-4 * std::sqrt(static_cast<double>(energy));

    for (const SpectrumFunction spectrum : {sfSpectrum, sfSpectrumLib}) {
        std::vector<float> magnitude = block;
        spectrum(magnitude.data(), n, 0);
        std::vector<float> decibels = block;
        spectrum(decibels.data(), n, 1);
        // 32767 is n / 2 - 1, the last bin below half the sample rate.
        for (int k : {0, 1, 7, 1234, 4099, 16384, 30011, 32767}) {
            const long double reference = std::abs(directBin(input, k));
            EXPECT_NEAR(magnitude[k], static_cast<double>(reference), tolerance) << "bin " << k;
        }
        const double toneDb = 20.0 * std::log10(static_cast<double>(std::abs(directBin(input, toneBin))));
        EXPECT_NEAR(decibels[toneBin], toneDb, 1e-3);
    }
}

TEST(Spectrum, EmptyBinsInDbForm)
{
    const struct {
        SpectrumFunction spectrum;
        int n;
        float expected;
        const char *why;
    } rows[] = {
        {sfSpectrum, 1024, -std::numeric_limits<float>::infinity(), "short path: minus infinity"},
        {sfSpectrumLib, 1024, -std::numeric_limits<float>::infinity(), "the short paths are identical"},
        {sfSpectrum, 65536, -std::numeric_limits<float>::infinity(), "long path: minus infinity"},
        {sfSpectrumLib, 65536, 0.0f, "the monitor's long path keeps 0"},
    };
    for (const auto &row : rows) {
        // Silence gives power 0 in each bin, whose logarithm is minus infinity unless the function
        // treats it separately.
        std::vector<float> data(static_cast<std::size_t>(row.n + 2), 0.0f);
        row.spectrum(data.data(), row.n, 1);
        EXPECT_EQ(data[0], row.expected) << row.why;
        EXPECT_EQ(data[static_cast<std::size_t>(row.n / 2 - 1)], row.expected) << row.why;
    }
}

TEST(ComplexFft, ForwardMatchesDirectDftAndInverseRestores)
{
    for (const int n : {2, 8, 64, 4096}) {
        std::mt19937 random(static_cast<unsigned>(n));
        std::uniform_real_distribution<float> value(-1.0f, 1.0f);
        std::vector<float> re(static_cast<std::size_t>(n));
        std::vector<float> im(static_cast<std::size_t>(n));
        for (int j = 0; j < n; ++j) {
            re[j] = value(random);
            im[j] = value(random);
        }
        const std::vector<float> re0 = re;
        const std::vector<float> im0 = im;
        sfFft(re.data(), im.data(), n);
        for (int k : {0, 1, n / 2, n - 1}) {
            std::complex<double> expected = 0.0;
            // k j is taken modulo n in integers, which drops whole turns: n 8, k 7, j 7 gives 49 %
            // 8 = 1.
            for (int j = 0; j < n; ++j)
                expected += std::complex<double>(re0[j], im0[j])
                            * std::polar(1.0, -2.0 * std::numbers::pi * ((static_cast<long long>(k) * j) % n) / n);
            EXPECT_NEAR(re[k], expected.real(), 1e-4 * n) << "n " << n << " bin " << k;
            EXPECT_NEAR(im[k], expected.imag(), 1e-4 * n) << "n " << n << " bin " << k;
        }
        // The round trip must come back at the original scale, so the pair together has to include
        // the factor 1 / n.
        sfIfft(re.data(), im.data(), n);
        for (int j = 0; j < n; ++j) {
            ASSERT_NEAR(re[j], re0[j], 1e-5) << "n " << n << " index " << j;
            ASSERT_NEAR(im[j], im0[j], 1e-5) << "n " << n << " index " << j;
        }
    }
}

TEST(ComplexFft, LengthsThatAreNoPowerOfTwoLeaveTheDataAlone)
{
    std::vector<float> re = {1, 2, 3, 4, 5, 6};
    std::vector<float> im(6, 0.0f);
    // Both calls must refuse 6; the exact comparison would also reveal a mere scaling by the
    // inverse.
    sfFft(re.data(), im.data(), 6);
    sfIfft(re.data(), im.data(), 6);
    EXPECT_EQ(re, (std::vector<float>{1, 2, 3, 4, 5, 6}));
}

} // namespace
