/*
 * Turns a real block into a magnitude or dB spectrum inside its own buffer. Both public functions
 * go through spectrum, which checks the pointer and length, then takes cfast up to 32768 points
 * and a complex transform above. They differ only in that long transform and in its value for dB
 * bins without power.
 */
#include "PowerSpectrum.h"

#include "RadixTwoFft.h"
#include "OruxFft.h"

#include <bit>
#include <cmath>
#include <memory>
#include <new>

namespace {

// The longest block cfast accepts.
constexpr int kLongestRealTransform = 32768;

enum class EmptyBin { MinusInfinity, Zero };

using ComplexTransform = void (*)(float *re, float *im, int n);

float binValue(double re, double im, int db, EmptyBin empty)
{
    const double power = re * re + im * im;
    if (db != 1)
        return static_cast<float>(std::sqrt(power));
    // Written as a negation so that a NaN power also gives 0.
    if (empty == EmptyBin::Zero && !(power > 0.0))
        return 0.0f;
    // For re 6 and im 8 the power is 100, which gives 20 dB here or magnitude 10 above.
    return static_cast<float>(10.0 * std::log10(power));
}

void realSpectrum(float *data, int n, int db)
{
    cfast(data, n);
    // Bin k is read from 2k and 2k+1 before slot k is written, so in place
    // works in increasing order.
    for (int k = 0; k < n / 2; ++k)
        data[k] = binValue(data[2 * k], data[2 * k + 1], db, EmptyBin::MinusInfinity);
}

void complexSpectrum(float *data, int n, int db, ComplexTransform transform, EmptyBin empty)
{
    // The trailing () zeroes the imaginary part, as a real signal requires.
    std::unique_ptr<float[]> im(new (std::nothrow) float[n]());
    if (!im)
        return;
    transform(data, im.get(), n);
    for (int k = 0; k < n / 2; ++k)
        data[k] = binValue(data[k], im[k], db, empty);
}

bool isSpectrumLength(int n)
{
    // The lower bound also keeps negative lengths away from the unsigned cast.
    return n >= 2 && std::has_single_bit(static_cast<unsigned int>(n));
}

void spectrum(float *data, int n, int db, ComplexTransform longTransform, EmptyBin longEmpty)
{
    if (data == nullptr || !isSpectrumLength(n))
        return;
    if (n <= kLongestRealTransform)
        realSpectrum(data, n, db);
    else
        complexSpectrum(data, n, db, longTransform, longEmpty);
}

} // namespace

void sfSpectrum(float *data, int n, int db)
{
    spectrum(data, n, db, sfFft, EmptyBin::MinusInfinity);
}

void sfSpectrumLib(float *data, int n, int db)
{
    spectrum(data, n, db, fft, EmptyBin::Zero);
}
