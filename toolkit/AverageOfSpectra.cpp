/*
 * Averages build up in a caller-owned array: zero it, add spectra, then copy it out scaled.
 */
#include "AverageOfSpectra.h"

void sfZero(float *v, int n)
{
    for (int k = 0; k < n; ++k)
        v[k] = 0.0f;
}

void sfAccumulate(float *acc, const float *v, int n)
{
    for (int k = 0; k < n; ++k)
        acc[k] += v[k];
}

void sfScaleCopy(float *dst, const float *src, int n, float factor)
{
    for (int k = 0; k < n; ++k)
        dst[k] = factor * src[k];
}
