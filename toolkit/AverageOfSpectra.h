// Helpers for averaging spectra.
#ifndef ORUX_TOOLKIT_SPECTRUM_AVERAGE_H
#define ORUX_TOOLKIT_SPECTRUM_AVERAGE_H

// v[0..n) = 0. Caller-owned arrays; n < 1 does nothing. Any thread.
void sfZero(float *v, int n);

// acc[k] += v[k] for k = 0..n-1.
void sfAccumulate(float *acc, const float *v, int n);

// dst[k] = factor * src[k] for k = 0..n-1; dst may equal src.
void sfScaleCopy(float *dst, const float *src, int n, float factor);

#endif
