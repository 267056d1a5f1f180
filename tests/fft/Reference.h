// Independent answers for the transform tests: an extended-precision DFT
// and FFTW's single-precision transforms, plus the error bound they share.
#ifndef ORUX_TESTS_FFT_REFERENCE_H
#define ORUX_TESTS_FFT_REFERENCE_H

#include <complex>
#include <cstddef>
#include <vector>

using LongComplex = std::complex<long double>;

// X[k] = sum x[j] e^(-2 pi i k j / n) in long double: the plain sum for
// short inputs, a radix-2 FFT with exactly computed twiddles above; n a
// power of two.
std::vector<LongComplex> referenceDft(const std::vector<LongComplex> &x);

// FFTW's single-precision results, unscaled, in its own layouts: r2c gives
// bins 0..n/2 of real x; dft the n bins of complex x.
std::vector<std::complex<float>> fftwRealForward(const std::vector<float> &x);
std::vector<std::complex<float>> fftwComplexForward(const std::vector<std::complex<float>> &x);

// Largest error allowed in a bin of an n-point transform of data with RMS
// `rms`: 2 log2(n) FLT_EPSILON rms sqrt(n). Each of the log2(n) butterfly
// levels adds at most a few rounding errors of relative size FLT_EPSILON,
// and a bin gathers the n inputs as a sum of size rms sqrt(n).
double binTolerance(std::size_t n, double rms);
// The same for a sample after a forward and an inverse transform, whose 1/n
// scaling removes the sqrt(n): 2 log2(n) FLT_EPSILON rms.
double roundTripTolerance(std::size_t n, double rms);

// Seeded uniform noise in [-1, 1).
std::vector<float> noise(std::size_t n, unsigned seed);
double rms(const std::vector<float> &x);

#endif
