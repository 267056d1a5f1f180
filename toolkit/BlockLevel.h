// Levels of sample blocks.
#ifndef ORUX_TOOLKIT_BLOCK_LEVEL_H
#define ORUX_TOOLKIT_BLOCK_LEVEL_H

// Level of the n floats x[0..n): the root mean square, or with db non-zero
// 10 log10 of the mean square (0 when that is not positive). Sample value 1
// is 0 dB. Returns 0 for n < 1 or a null x. Any thread.
double sfRmsFloat(const float *x, int n, int db);

// Largest |v[k]| over k = 0..n-1, rounded to single precision; 0 for n < 1
// or a null v. Any thread.
double sfPeakAbs(const float *v, int n);

#endif
