// Cepstral smoothing of a spectrum: the spectrum is taken as a signal, its
// fast ripple (the harmonics) removed in the transformed domain, and the slow
// envelope transformed back.
#pragma once

// smoothed[0..m) from spectrum[0..m), m = Lfft / 2 a power of two (at least
// 2; other m write nothing): c = inverse DFT of the spectrum (scaled 1/m),
// c0 = Re c[0]; c[n] = 0 for n = F .. m - 1 with F = truncate(sr / cepFreq)
// / 2; Y = forward DFT of c; smoothed[k] = 2 |Y[k]| - c0.
// A cut-off of 0 Hz or below (or a NaN) keeps every coefficient, as the
// lowest positive cut-off would. Silent bins of a dB spectrum (at the
// silence level, or minus infinity) enter as the lowest bin with energy, so
// one silent bin neither turns the whole curve into NaN nor drags it down by
// hundreds of dB. Any thread; caller-owned arrays.
void sfCepstralSmooth(const float *spectrum, float *smoothed, int m, int sr, double cepFreq);

// The cut-off index F for m coefficients: truncate(sr / cepFreq) / 2, kept
// within 0 .. m (m when cepFreq is not positive).
int sfCepstralCutoff(int m, int sr, double cepFreq);
