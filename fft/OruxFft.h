/* OruxFft: single-precision FFTs working in place on caller-owned arrays.
 *
 * Lengths are powers of two. The library keeps no state between calls other
 * than read-only tables built once on first use, and every function may run
 * on several threads at once on different arrays. Nothing here allocates
 * except cfft on its long path. The functions never keep or free the
 * caller's pointers.
 *
 * Real transform layout (cfast output, cfsst input), p has n + 2 floats:
 *   p[0]            real part of bin 0 (sum of the samples), p[1] = 0
 *   p[2k], p[2k+1]  real and imaginary part of bin k, 1 <= k < n/2
 *   p[n]            real part of bin n/2 (Nyquist), p[n+1] = 0
 * Bin k is X[k] = sum x[m] e^(-i 2 pi k m / n), not scaled; it lies at
 * k * rate / n Hz.
 *
 * Lengths outside the contract: a length that is not a power of two acts
 * on the largest power of two below it, so no function reaches past the
 * arrays the caller sized for n. On x86-64 the fastest code the processor
 * supports (AVX2 with FMA, else SSE2) is chosen on the first call; the
 * environment variable ORUX_FFT_KERNELS=baseline forces SSE2.
 */
#ifndef ORUX_FFT_H
#define ORUX_FFT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Forward real transform of p[0..n-1] into the layout above; n from 2 to
 * 32768. p[n] and p[n+1] need not be set but must exist. Returns 1, or 0
 * without touching p when n >= 65536 (or n < 2). */
int cfast(float *p, int n);

/* Inverse of cfast: reads p[0], p[2..n-1] and p[n] (p[1] and p[n+1] are
 * ignored) and leaves x in p[0..n-1], scaled by 1/n so that
 * cfsst(cfast(x)) == x; p[n] and p[n+1] keep what they held. Returns 1, or
 * 0 untouched when n >= 65536 (or n < 2). */
int cfsst(float *p, int n);

/* Forward complex transform in place of re[0..n-1] + i im[0..n-1], natural
 * order, not scaled; n any power of two from 2 up (n <= 1 does nothing). */
void fft(float *re, float *im, int n);

/* Inverse complex transform in place, scaled by 1/n, so that
 * ifft(fft(x)) == x. */
void ifft(float *re, float *im, int n);

/* Spectrum of the real block data[0..n-1]: on return data[k], k < n/2,
 * holds 10 log10(re^2 + im^2) of bin k when mode is 1 (minus infinity for a
 * bin of zero power) and sqrt(re^2 + im^2) for any other mode; the Nyquist
 * bin is left out. Below 65536 points data must have room for n + 2 floats
 * and is transformed with cfast. From 65536 on, it allocates a zeroed
 * scratch imaginary array of n floats for fft and frees it before
 * returning; if that fails nothing is done. */
void cfft(float *data, int n, int mode);

#ifdef __cplusplus
}
#endif

#endif
