// Analysis windows for short-time spectra.
#ifndef ORUX_TOOLKIT_ANALYSIS_WINDOW_H
#define ORUX_TOOLKIT_ANALYSIS_WINDOW_H

// Writes a window of `count` samples centred in w[0..len) (caller-owned,
// len floats), zeroing the rest; count < 1 or count > len uses all len.
// type is the window index of the analysis settings: 1 triangle, 2 Hann,
// 3 Hamming, 4 exact Blackman, 5 Blackman-Harris (periodic forms, first
// sample at the minimum); 0 and any other value fill all len samples with 1,
// ignoring count. Nothing is written when w is null or len < 1. Any thread.
void sfMakeWindow(float *w, int len, int count, int type);

#endif
