// Mean-square levels of 16-bit and float blocks, optionally in dB.
#include "OruxDsp.h"

#include <cmath>

namespace {

// Summed from the last sample down, in extended precision.
template <typename Sample>
long double sumOfSquares(const Sample *x, int n)
{
    long double sum = 0;
    for (int i = n - 1; i >= 0; --i)
        sum += static_cast<long double>(x[i]) * x[i];
    return sum;
}

} // namespace

extern "C" {

double sRms(const short *x, int n, int db)
{
    if (n < 1)
        return 0;
    const long double meanSquare = sumOfSquares(x, n) / n;
    if (db != 0 && meanSquare > 0)
        return static_cast<double>(10 * log10l(meanSquare));
    return static_cast<double>(meanSquare);
}

double fRms(const float *x, int n, int db)
{
    if (n < 1)
        return 0;
    const float sum = static_cast<float>(sumOfSquares(x, n));
    if (db == 0)
        return static_cast<double>(static_cast<long double>(sum) / n);
    // The threshold is on the sum: a block whose squares add up to less
    // than one sample of full value reads as silence.
    if (sum < 1.0f)
        return 0;
    return static_cast<double>(10 * log10l(static_cast<long double>(sum) / n));
}

} // extern "C"
