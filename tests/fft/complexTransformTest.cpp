// fft and ifft: agreement with independent transforms, the round trip up to
// 2^20 points, known answers, and lengths at the edge of the contract.
#include "Reference.h"

#include "OruxFft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

// A complex block as the two arrays fft and ifft take.
struct SplitBlock {
    std::vector<float> re;
    std::vector<float> im;

    static SplitBlock noisy(std::size_t n, unsigned seed) { return {noise(n, seed), noise(n, seed + 1000)}; }
    std::complex<double> at(std::size_t i) const { return {re[i], im[i]}; }
    double rms() const { return std::hypot(::rms(re), ::rms(im)); }
    void forward() { fft(re.data(), im.data(), static_cast<int>(re.size())); }
    void inverse() { ifft(re.data(), im.data(), static_cast<int>(re.size())); }
};

class ComplexTransformAtLength : public testing::TestWithParam<int> {
protected:
    std::size_t n() const { return std::size_t{1} << GetParam(); }
};

// Beyond 2^15 the twiddles no longer come from tables, so the lengths go on
// to 2^20 against FFTW.
TEST_P(ComplexTransformAtLength, AgreesWithFftw)
{
    const SplitBlock x = SplitBlock::noisy(n(), 40u + GetParam());
    std::vector<std::complex<float>> in(n());
    for (std::size_t i = 0; i < n(); ++i)
        in[i] = {x.re[i], x.im[i]};
    const std::vector<std::complex<float>> expected = fftwComplexForward(in);
    SplitBlock ours = x;
    ours.forward();
    double worst = 0;
    for (std::size_t k = 0; k < n(); ++k)
        worst = std::max(worst, std::abs(ours.at(k) - std::complex<double>(expected[k])));
    EXPECT_LE(worst, binTolerance(n(), x.rms()));
}

TEST_P(ComplexTransformAtLength, InverseRestoresInput)
{
    const SplitBlock x = SplitBlock::noisy(n(), 70u + GetParam());
    SplitBlock y = x;
    y.forward();
    y.inverse();
    const double tolerance = roundTripTolerance(n(), x.rms());
    double worst = 0;
    for (std::size_t i = 0; i < n(); ++i)
        worst = std::max(worst, std::abs(y.at(i) - x.at(i)));
    EXPECT_LE(worst, tolerance);
}

INSTANTIATE_TEST_SUITE_P(PowersOfTwo2To2p20, ComplexTransformAtLength, testing::Range(1, 21));

// The longest length against the extended-precision DFT as well.
TEST(ComplexTransform, MillionPointsAgreeWithExtendedDft)
{
    const std::size_t n = std::size_t{1} << 20;
    const SplitBlock x = SplitBlock::noisy(n, 7);
    std::vector<LongComplex> in(n);
    for (std::size_t i = 0; i < n; ++i)
        in[i] = {x.re[i], x.im[i]};
    const std::vector<LongComplex> exact = referenceDft(in);
    SplitBlock ours = x;
    ours.forward();
    double worst = 0;
    for (std::size_t k = 0; k < n; ++k)
        worst = std::max(worst, std::abs(ours.at(k) - std::complex<double>(exact[k])));
    EXPECT_LE(worst, binTolerance(n, x.rms()));
}

TEST(ComplexTransform, KnownSpectra)
{
    struct Case {
        const char *why;
        std::size_t n;
        double cycles;          // input e^(2 pi i cycles j / n); NAN for an impulse
        std::size_t peakBin;    // the one non-zero bin, unless every bin is 1
    };
    const Case cases[] = {
        {"impulse: every bin 1", 32, NAN, 0},
        {"3 cycles: bin 3 holds n", 64, 3, 3},
        {"-5 cycles: bin n-5 holds n", 256, -5, 251},
        {"odd power of two, 7 cycles", 512, 7, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        SplitBlock x{std::vector<float>(c.n, 0.0f), std::vector<float>(c.n, 0.0f)};
        for (std::size_t j = 0; j < c.n; ++j) {
            if (std::isnan(c.cycles)) {
                x.re[j] = j == 0 ? 1.0f : 0.0f;
                continue;
            }
            const double angle = 2.0 * std::numbers::pi * c.cycles * static_cast<double>(j) / static_cast<double>(c.n);
            x.re[j] = static_cast<float>(std::cos(angle));
            x.im[j] = static_cast<float>(std::sin(angle));
        }
        x.forward();
        for (std::size_t k = 0; k < c.n; ++k) {
            const std::complex<double> expected =
                std::isnan(c.cycles) ? 1.0 : (k == c.peakBin ? static_cast<double>(c.n) : 0.0);
            EXPECT_NEAR(std::abs(x.at(k) - expected), 0.0, 1e-4) << "bin " << k;
        }
    }
}

// A length of one is its own transform; zero and negative lengths do nothing.
TEST(ComplexTransform, DegenerateLengthsLeaveDataAlone)
{
    for (int n : {1, 0, -4}) {
        float re = 0.25f;
        float im = -0.5f;
        fft(&re, &im, n);
        ifft(&re, &im, n);
        EXPECT_EQ(re, 0.25f);
        EXPECT_EQ(im, -0.5f);
    }
}

} // namespace
