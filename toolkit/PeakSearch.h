// Peaks in spectra and level curves.
#ifndef ORUX_TOOLKIT_PEAK_SEARCH_H
#define ORUX_TOOLKIT_PEAK_SEARCH_H

// Offset in bins (-0.5 .. 0.5) of the vertex of the parabola through
// v[i-1], v[i], v[i+1], for a peak at i of the n values v (caller-owned).
// 0 unless 1 <= i <= n-2 and v[i] is a peak above the mean of its neighbours,
// and 0 where infinite values leave no vertex. Any thread.
double sfPeakOffset(const float *v, int n, int i);

// Index of the next strict local maximum of v[0..n) after i, searching
// upwards for dir > 0 and downwards for dir < 0; i itself when there is none
// or dir is 0, so that repeated calls step from peak to peak. Indices outside
// the array are never read. Any thread.
int sfNextPeak(const float *v, int n, int i, int dir);

#endif
