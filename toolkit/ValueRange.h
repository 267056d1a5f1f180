// Extent of a value array, for scaling plots.
#ifndef ORUX_TOOLKIT_VALUE_RANGE_H
#define ORUX_TOOLKIT_VALUE_RANGE_H

// Writes the minimum and maximum of v[0..n) (caller-owned) to *min and *max
// and returns 1 when they are equal (a flat curve), else 0. A null v or
// n < 1 writes 0 to both and returns 1. Any thread.
int sfMinMax(const float *v, int n, float *min, float *max);

#endif
