/* OruxFft: single-precision FFTs working in place on caller-owned arrays.
 *
 * Lengths are powers of two. The library keeps no state between calls and
 * every function may run on several threads at once on different arrays.
 *
 * Real transform layout (cfast output, cfsst input), p has n + 2 floats:
 *   p[0]            real part of bin 0 (sum of the samples), p[1] = 0
 *   p[2k], p[2k+1]  real and imaginary part of bin k, 1 <= k < n/2
 *   p[n]            real part of bin n/2 (Nyquist), p[n+1] = 0
 * Bin k is X[k] = sum x[m] e^(-i 2 pi k m / n), not scaled.
 */
#ifndef ORUX_FFT_H
#define ORUX_FFT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Forward real transform of p[0..n-1] into the layout above; n from 2 to
 * 32768. Returns 1, or 0 without touching p when n >= 65536. */
int cfast(float *p, int n);

/* Inverse of cfast: reads p[0], p[2..n-1] and p[n] (p[1] and p[n+1] are
 * ignored) and leaves x in p[0..n-1], scaled by 1/n so that
 * cfsst(cfast(x)) == x. Returns 1, or 0 untouched when n >= 65536. */
int cfsst(float *p, int n);

/* Forward complex transform in place, natural order, not scaled; n any
 * power of two from 2 up. */
void fft(float *re, float *im, int n);

/* Inverse complex transform in place, scaled by 1/n. */
void ifft(float *re, float *im, int n);

/* Spectrum of the real block data[0..n-1]: on return data[k], k < n/2,
 * holds 10 log10(re^2 + im^2) of bin k when mode is 1 (minus infinity for a
 * bin of zero power) and sqrt(re^2 + im^2) for any other mode. Below 65536
 * points data must have room for n + 2 floats. Above, it allocates a
 * scratch imaginary array; if that fails nothing is done. */
void cfft(float *data, int n, int mode);

#ifdef __cplusplus
}
#endif

#endif
