/*
 * Scans the array once with both extremes starting at v[0]; as lo never exceeds hi, one value can
 * replace only one of them.
 */
#include "ValueRange.h"

int sfMinMax(const float *v, int n, float *min, float *max)
{
    if (v == nullptr || n < 1) {
        *min = 0.0f;
        *max = 0.0f;
        return 1;
    }
    float lo = v[0];
    float hi = v[0];
    for (int k = 1; k < n; ++k) {
        if (v[k] < lo)
            lo = v[k];
        else if (v[k] > hi)
            hi = v[k];
    }
    *min = lo;
    *max = hi;
    return lo == hi ? 1 : 0;
}
