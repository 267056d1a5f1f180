#include "PeakSearch.h"

#include <algorithm>
#include <cmath>

double sfPeakOffset(const float *v, int n, int i)
{
    if (v == nullptr || i < 1 || i > n - 2)
        return 0.0;
    const double a = v[i - 1];
    const double b = v[i];
    const double c = v[i + 1];
    const double mean = (a + c) / 2.0;
    if (!(a <= b && b >= c && b > mean))
        return 0.0;
    // (a - c) / (4 (m - b)) is 0.5 (a - c) / (a - 2b + c); b > m keeps the
    // denominator away from 0, but a neighbour at minus infinity (an empty
    // dB bin) makes it inf/inf.
    const double offset = (a - c) / (4.0 * (mean - b));
    return std::isfinite(offset) ? offset : 0.0;
}

int sfNextPeak(const float *v, int n, int i, int dir)
{
    if (v == nullptr || n < 3)
        return i;
    const auto isPeak = [v](int k) { return v[k] > v[k - 1] && v[k] > v[k + 1]; };
    if (dir > 0) {
        for (int k = std::max(i, 0) + 1; k < n - 1; ++k)
            if (isPeak(k))
                return k;
    } else if (dir < 0) {
        for (int k = std::min(i, n - 1) - 1; k > 0; --k)
            if (isPeak(k))
                return k;
    }
    return i;
}
