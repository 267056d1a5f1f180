// The exported C functions. Only they are visible outside the library.
#pragma GCC visibility push(default)
#include "OruxFft.h"
#pragma GCC visibility pop

#include "Kernels.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

namespace {

using orux::fft::activeKernels;
using orux::fft::Kernels;

// The real transforms stop at 2^15 points; the complex ones go on.
constexpr int realMaxLog2 = 15;
// cfft's mode for 10 log10 of the power; every other mode is magnitude.
constexpr int powerInDbMode = 1;

// Index of the highest set bit, -1 for n <= 0. Lengths that are not powers
// of two thus act on the largest power of two below them and stay inside
// the caller's arrays.
int floorLog2(int n)
{
    int m = -1;
    for (unsigned u = n > 0 ? static_cast<unsigned>(n) : 0u; u != 0; u >>= 1)
        ++m;
    return m;
}

// One real transform under the length rule of cfast and cfsst.
int realTransform(float *p, int n, void (*Kernels::*kernel)(float *, int))
{
    const int m = floorLog2(n);
    if (m < 1 || m > realMaxLog2)
        return 0;
    (activeKernels().*kernel)(p, m);
    return 1;
}

// 10 log10 of the power, or the magnitude, of one bin; in double so that
// small bins neither underflow to zero nor lose digits.
float binLevel(float re, float im, int mode)
{
    const double power = static_cast<double>(re) * re + static_cast<double>(im) * im;
    return static_cast<float>(mode == powerInDbMode ? 10.0 * std::log10(power) : std::sqrt(power));
}

} // namespace

extern "C" {

int cfast(float *p, int n)
{
    return realTransform(p, n, &Kernels::realForward);
}

int cfsst(float *p, int n)
{
    return realTransform(p, n, &Kernels::realInverse);
}

void fft(float *re, float *im, int n)
{
    const int m = floorLog2(n);
    if (m >= 1)
        activeKernels().complexForward(re, im, m);
}

void ifft(float *re, float *im, int n)
{
    const int m = floorLog2(n);
    if (m >= 1)
        activeKernels().complexInverse(re, im, m);
}

void cfft(float *data, int n, int mode)
{
    const int m = floorLog2(n);
    if (m < 1)
        return;
    const std::size_t half = (std::size_t{1} << m) / 2;
    if (m <= realMaxLog2) {
        cfast(data, n);
        // Bin k sits at data[2k], data[2k+1], never behind the slot k it
        // fills, so the packing runs in place.
        for (std::size_t k = 0; k < half; ++k)
            data[k] = binLevel(data[2 * k], data[2 * k + 1], mode);
        return;
    }
    const std::unique_ptr<float[]> im(new (std::nothrow) float[std::size_t{1} << m]());
    if (!im)
        return;
    fft(data, im.get(), n);
    for (std::size_t k = 0; k < half; ++k)
        data[k] = binLevel(data[k], im[k], mode);
}

} // extern "C"
