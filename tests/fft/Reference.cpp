/*
 * Computes expected spectra and error limits for judging a transform. referenceDft fills one table
 * of roots of unity and passes it to a direct sum or a radix-2 transform, depending on the length.
 * The FFTW wrappers work on copies, and the noise and RMS helpers supply test data and the scale
 * for the tolerances.
 */
#include "Reference.h"

#include <fftw3.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr std::size_t directLimit = 32;

// The roots repeat after n steps, so the exponent is reduced to a table index: for n = 8, k = 3
// and j = 5, 15 % 8 selects root 7.
std::vector<LongComplex> directDft(const std::vector<LongComplex> &x, const std::vector<LongComplex> &roots)
{
    const std::size_t n = x.size();
    std::vector<LongComplex> out(n);
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t j = 0; j < n; ++j)
            out[k] += x[j] * roots[k * j % n];
    return out;
}

// Textbook iterative radix-2 decimation in time: bit-reversed copy, then
// butterflies with spans 2, 4, ..., n.
std::vector<LongComplex> radix2Dft(const std::vector<LongComplex> &x, const std::vector<LongComplex> &roots)
{
    const std::size_t n = x.size();
    std::vector<LongComplex> out(n);
    std::size_t bits = 0;
    while ((std::size_t{1} << bits) < n)
        ++bits;
    // Each input moves to its index with the bits reversed: for n = 8, index 3 (011) goes to 6
    // (110).
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t reversed = 0;
        for (std::size_t b = 0; b < bits; ++b)
            reversed |= ((i >> b) & 1) << (bits - 1 - b);
        out[reversed] = x[i];
    }
    for (std::size_t span = 2; span <= n; span *= 2) {
        const std::size_t half = span / 2;
        // A short span uses every n / span-th root: for n = 8 and span 4 the stride is 2, giving
        // roots 0 and 2.
        const std::size_t rootStride = n / span;
        for (std::size_t start = 0; start < n; start += span) {
            for (std::size_t j = 0; j < half; ++j) {
                const LongComplex t = roots[j * rootStride] * out[start + j + half];
                // The upper output comes first because it needs the old out[start + j], which the
                // next line changes.
                out[start + j + half] = out[start + j] - t;
                out[start + j] += t;
            }
        }
    }
    return out;
}

} // namespace

std::vector<LongComplex> referenceDft(const std::vector<LongComplex> &x)
{
    const std::size_t n = x.size();
    std::vector<LongComplex> roots(n);
    for (std::size_t k = 0; k < n; ++k) {
        // Each angle is computed afresh, so rounding errors do not build up along the table.
        const long double angle = -2.0L * std::numbers::pi_v<long double> * static_cast<long double>(k) / n;
        roots[k] = {std::cos(angle), std::sin(angle)};
    }
    return n <= directLimit ? directDft(x, roots) : radix2Dft(x, roots);
}

std::vector<std::complex<float>> fftwRealForward(const std::vector<float> &x)
{
    std::vector<float> in(x);
    std::vector<std::complex<float>> out(x.size() / 2 + 1);
    // FFTW_ESTIMATE leaves the arrays alone while planning; a measuring flag could overwrite the
    // input already stored in them.
    fftwf_plan plan = fftwf_plan_dft_r2c_1d(static_cast<int>(x.size()), in.data(),
                                            reinterpret_cast<fftwf_complex *>(out.data()), FFTW_ESTIMATE);
    fftwf_execute(plan);
    fftwf_destroy_plan(plan);
    return out;
}

std::vector<std::complex<float>> fftwComplexForward(const std::vector<std::complex<float>> &x)
{
    std::vector<std::complex<float>> data(x);
    auto *io = reinterpret_cast<fftwf_complex *>(data.data());
    fftwf_plan plan = fftwf_plan_dft_1d(static_cast<int>(x.size()), io, io, FFTW_FORWARD, FFTW_ESTIMATE);
    fftwf_execute(plan);
    fftwf_destroy_plan(plan);
    return data;
}

double binTolerance(std::size_t n, double rms)
{
    return roundTripTolerance(n, rms) * std::sqrt(static_cast<double>(n));
}

double roundTripTolerance(std::size_t n, double rms)
{
    // For n = 1024 and an RMS of 1 this is about 2.4e-6, and binTolerance multiplies it by 32. At
    // n = 1 both are zero.
    return 2.0 * std::log2(static_cast<double>(n)) * FLT_EPSILON * rms;
}

std::vector<float> noise(std::size_t n, unsigned seed)
{
    std::mt19937 generator(seed);
    // The standard fixes the generator's sequence but not this distribution's, so a seed may give
    // other values with another standard library.
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    std::vector<float> x(n);
    for (float &v : x)
        v = uniform(generator);
    return x;
}

double rms(const std::vector<float> &x)
{
    double sum = 0;
    for (float v : x)
        sum += static_cast<double>(v) * v;
    // An empty vector gives 0 / 0, which is NaN.
    return std::sqrt(sum / static_cast<double>(x.size()));
}
