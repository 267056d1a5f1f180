// cfast and cfsst: agreement with independent transforms at every length,
// the round trip, the packed layout's known answers and the length rules.
#include "GuardedBuffer.h"
#include "Reference.h"

#include "OruxFft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// cfast of x in a guarded buffer of n + 2 floats.
struct RealSpectrum {
    // Copies x into the first n floats and transforms in place. The two extra floats are needed
    // because n real samples give n/2 + 1 complex bins: 8 samples become 5 bins, or 10 floats.
    // re(k) and im(k) therefore accept k from 0 to n/2.
    explicit RealSpectrum(const std::vector<float> &x) : buffer(x.size() + 2)
    {
        std::copy(x.begin(), x.end(), buffer.data());
        result = cfast(buffer.data(), static_cast<int>(x.size()));
    }
    float re(std::size_t k) { return buffer.data()[2 * k]; }
    float im(std::size_t k) { return buffer.data()[2 * k + 1]; }

    GuardedBuffer buffer;
    int result;
};

// The parameter is the exponent, not the length: 3 means 8 samples.
class RealTransformAtLength : public testing::TestWithParam<int> {
protected:
    std::size_t n() const { return std::size_t{1} << GetParam(); }
};

TEST_P(RealTransformAtLength, AgreesWithExtendedDftAndFftw)
{
    const std::vector<float> x = noise(n(), 17u + GetParam());
    RealSpectrum spectrum(x);
    ASSERT_EQ(spectrum.result, 1);
    ASSERT_TRUE(spectrum.buffer.guardsIntact());
    // Bins 0 and n/2 of a real signal have no imaginary part, so these two are compared with exact
    // zero, not within a tolerance.
    EXPECT_EQ(spectrum.im(0), 0.0f);
    EXPECT_EQ(spectrum.im(n() / 2), 0.0f);

    // The samples become complex numbers with zero imaginary part, so the reference is a plain
    // complex transform that shares no packing step with cfast.
    const std::vector<LongComplex> exact = referenceDft(std::vector<LongComplex>(x.begin(), x.end()));
    const std::vector<std::complex<float>> fftw = fftwRealForward(x);
    const double tolerance = binTolerance(n(), rms(x));
    double worstExact = 0;
    double worstFftw = 0;
    // Bins above n/2 are the complex conjugates of those below and are not stored, so the
    // comparison ends at the Nyquist bin.
    for (std::size_t k = 0; k <= n() / 2; ++k) {
        const std::complex<double> ours(spectrum.re(k), spectrum.im(k));
        worstExact = std::max(worstExact, std::abs(ours - std::complex<double>(exact[k])));
        worstFftw = std::max(worstFftw, std::abs(ours - std::complex<double>(fftw[k])));
    }
    EXPECT_LE(worstExact, tolerance);
    EXPECT_LE(worstFftw, tolerance);
}

TEST_P(RealTransformAtLength, InverseRestoresSamples)
{
    const std::vector<float> x = noise(n(), 99u + GetParam());
    RealSpectrum spectrum(x);
    // cfsst works on the packed spectrum that cfast left in the same buffer. The result is
    // compared with x unscaled, so the pair must already include the factor 1/n.
    ASSERT_EQ(cfsst(spectrum.buffer.data(), static_cast<int>(n())), 1);
    ASSERT_TRUE(spectrum.buffer.guardsIntact());
    const double tolerance = roundTripTolerance(n(), rms(x));
    for (std::size_t i = 0; i < n(); ++i)
        ASSERT_NEAR(spectrum.buffer.data()[i], x[i], tolerance) << "sample " << i;
}

// The inverse must take bin 0 and the Nyquist bin from p[0] and p[n] alone.
TEST_P(RealTransformAtLength, InverseIgnoresImaginaryPartsOfDcAndNyquist)
{
    const std::vector<float> x = noise(n(), 5u + GetParam());
    RealSpectrum clean(x);
    RealSpectrum dirty(x);
    // A NaN that entered any sum would reach the output and compare unequal even to itself; 1e30
    // in the other slot would swamp samples of ordinary size. Exact equality below thus catches
    // any use of p[1] or p[n + 1].
    dirty.buffer.data()[1] = std::numeric_limits<float>::quiet_NaN();
    dirty.buffer.data()[n() + 1] = 1e30f;
    cfsst(clean.buffer.data(), static_cast<int>(n()));
    cfsst(dirty.buffer.data(), static_cast<int>(n()));
    for (std::size_t i = 0; i < n(); ++i)
        ASSERT_EQ(dirty.buffer.data()[i], clean.buffer.data()[i]) << "sample " << i;
}

// Range leaves out its end, so the exponents run from 1 to 15.
INSTANTIATE_TEST_SUITE_P(PowersOfTwo2To32768, RealTransformAtLength, testing::Range(1, 16));

struct KnownSpectrum {
    const char *why;
    std::vector<float> samples;
    std::vector<float> packed; // the n + 2 floats cfast must produce
};

// A whole number of cycles puts the energy in a single bin. With cycles equal to n/2 the argument
// is pi times i, which gives 1, -1, 1, -1.
std::vector<float> cosine(std::size_t n, double cycles)
{
    std::vector<float> x(n);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = static_cast<float>(std::cos(2.0 * std::numbers::pi * cycles * static_cast<double>(i) / static_cast<double>(n)));
    return x;
}

// index counts floats, not bins: the real part of bin k is at 2k. Index 4 is bin 2, and index 64
// with n = 64 is bin 32, the Nyquist bin.
std::vector<float> packedWith(std::size_t n, std::size_t index, float value)
{
    std::vector<float> p(n + 2, 0.0f);
    p[index] = value;
    return p;
}

TEST(RealTransform, KnownSpectra)
{
    // The forward transform is unscaled: 32 samples of 0.5 add up to 16. A cosine splits its sum
    // between a bin and its mirror image, hence n/2 = 8 for 16 samples, while the Nyquist bin has
    // no mirror and holds the full 64.
    const KnownSpectrum cases[] = {
        {"two samples: sum and difference", {3.0f, 5.0f}, {8.0f, 0.0f, -2.0f, 0.0f}},
        {"impulse: every bin 1", {1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}},
        {"two cycles of cosine over 16: bin 2 holds n/2", cosine(16, 2), packedWith(16, 4, 8.0f)},
        {"constant: all in bin 0", std::vector<float>(32, 0.5f), packedWith(32, 0, 16.0f)},
        {"alternating signs: all in the Nyquist bin", cosine(64, 32), packedWith(64, 64, 64.0f)},
    };
    for (const KnownSpectrum &c : cases) {
        SCOPED_TRACE(c.why);
        RealSpectrum spectrum(c.samples);
        ASSERT_EQ(spectrum.result, 1);
        for (std::size_t i = 0; i < c.packed.size(); ++i)
            EXPECT_NEAR(spectrum.buffer.data()[i], c.packed[i], 4e-6) << "p[" << i << "]";
    }
}

// Above 2^15 points, and below 2, both directions refuse and leave the data
// alone; lengths that are not powers of two (outside the contract) act on
// the largest power of two below them and stay inside the array.
TEST(RealTransform, LengthRules)
{
    struct Case {
        int n;
        int result;
        std::size_t touched; // floats the call may change
    };
    // For 100 the transform runs on 64 points, so it may change 64 + 2 = 66 floats and must leave
    // floats 66 to 101 as they were.
    const Case cases[] = {{65536, 0, 0}, {1 << 20, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-8, 0, 0}, {100, 1, 66}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        for (auto transform : {cfast, cfsst}) {
            // Zero and negative lengths still get two floats, so there is data to compare and a
            // negative n is never converted to a huge size.
            const std::size_t size = c.n > 0 ? static_cast<std::size_t>(c.n) + 2 : 2;
            const std::vector<float> x = noise(size, 3);
            GuardedBuffer buffer(size);
            std::copy(x.begin(), x.end(), buffer.data());
            EXPECT_EQ(transform(buffer.data(), c.n), c.result);
            EXPECT_TRUE(buffer.guardsIntact());
            EXPECT_EQ(std::memcmp(buffer.data() + c.touched, x.data() + c.touched,
                                  (size - c.touched) * sizeof(float)),
                      0);
        }
    }
}

} // namespace
