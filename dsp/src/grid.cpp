// Axis tick spacing of one significant digit times a power of ten.
#include "OruxDsp.h"

#include "saturate.h"

#include <cmath>

namespace {

int noTicks(float start, float *first, float *step)
{
    *first = std::isfinite(start) ? start : 0.0f;
    *step = 0;
    return 0;
}

} // namespace

extern "C" int grid(float start, float stop, int n, float *first, float *step)
{
    const float range = static_cast<float>(static_cast<long double>(stop) - start);
    if (n < 1 || !std::isfinite(start) || !std::isfinite(range) || !(range > 0))
        return noTicks(start, first, step);
    const long double interval = static_cast<long double>(range) / n;
    const long double scale = powl(10, -floorl(log10l(interval)));
    const long double digit = truncl(scale * static_cast<float>(interval) + 0.5L);
    const float spacing = static_cast<float>(digit / scale);
    // A tiny range over many intervals can underflow the spacing.
    if (!(spacing > 0))
        return noTicks(start, first, step);
    *step = spacing;
    *first = static_cast<float>((floorl(start / static_cast<long double>(spacing)) + 1) * spacing);
    return orux::dsp::truncateToInt32(static_cast<double>(range / static_cast<long double>(spacing)));
}
