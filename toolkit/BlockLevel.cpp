/*
 * Reduces a sample block to one number, either its root mean square, optionally in dB, or its
 * largest magnitude.
 */
#include "BlockLevel.h"

#include <cmath>

double sfRmsFloat(const float *x, int n, int db)
{
    if (x == nullptr || n < 1)
        return 0.0;
    long double sum = 0.0L;
    for (int k = 0; k < n; ++k)
        sum += static_cast<long double>(x[k]) * x[k];
    const auto meanSquare = static_cast<double>(sum / n);
    if (db == 0)
        return std::sqrt(meanSquare);
    // The mean square needs no root here: 0.01 gives -20 dB, as does 20 log10 of 0.1.
    return meanSquare > 0.0 ? 10.0 * std::log10(meanSquare) : 0.0;
}

double sfPeakAbs(const float *v, int n)
{
    if (v == nullptr || n < 1)
        return 0.0;
    float peak = std::fabs(v[0]);
    for (int k = 1; k < n; ++k) {
        const float a = std::fabs(v[k]);
        if (a > peak)
            peak = a;
    }
    return peak;
}
