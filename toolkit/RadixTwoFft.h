// Radix-2 complex FFT pair of the toolkit, used for spectra longer than the
// real transform accepts and for cepstral smoothing.
#ifndef ORUX_TOOLKIT_RADIX_TWO_FFT_H
#define ORUX_TOOLKIT_RADIX_TWO_FFT_H

// Forward transform in place of re[0..n) + i im[0..n) (caller-owned), natural
// order, unscaled: X[k] = sum x[j] e^(-i 2 pi k j / n). n must be a power of
// two; other lengths (and n < 2) leave the arrays as they are. Any thread.
void sfFft(float *re, float *im, int n);

// Inverse transform in place, scaled by 1/n, so that sfIfft(sfFft(x)) == x.
// Same length rule and thread rule as sfFft.
void sfIfft(float *re, float *im, int n);

// Index of the highest set bit of n, floor(log2 n); 0 for n = 0 or 1.
int sfLog2(unsigned int n);

#endif
