// Analysis windows: rectangle, triangle, Hann, Hamming, exact Blackman.
#include "OruxDsp.h"

#include <algorithm>
#include <cmath>

namespace {

// Exact Blackman: 7938/18608, 9240/18608 and 1430/18608.
constexpr float blackman0 = 0.4265907f;
constexpr float blackman1 = 0.49656063f;
constexpr float blackman2 = 0.07684867f;
constexpr long double hammingConstant = 0.54L;
constexpr long double hammingCosine = 0.46L;

void triangle(float *w, int len, int n, int offset)
{
    // The mirrored write first: for even n the two middle samples both
    // become 1 rather than leaving a dip.
    for (int j = 0; j <= n / 2; ++j) {
        const float value = static_cast<float>(2.0L * j / n);
        w[len - offset - 1 - j] = value;
        w[offset + j] = value;
    }
}

// v[j] = a0 - a1 cos(j c) + a2 cos(j c2), periodic: starts at its minimum.
void cosineSum(float *v, int n, float c, long double a0, long double a1, long double a2)
{
    const float c2 = 2 * c;
    for (int j = 0; j < n; ++j)
        v[j] = static_cast<float>(a0 - a1 * cosl(j * static_cast<long double>(c)) +
                                  a2 * cosl(j * static_cast<long double>(c2)));
}

} // namespace

extern "C" void makeWindow(float *w, int len, int count, int type)
{
    if (len < 1)
        return;
    if (type < SF_WINDOW_RECTANGLE || type > SF_WINDOW_BLACKMAN) {
        std::fill(w, w + len, 1.0f);
        return;
    }
    const int n = count < 1 || count > len ? len : count;
    const float c = static_cast<float>(8 * atanl(1) / n);
    if (n != len)
        std::fill(w, w + len, 0.0f);
    const int offset = (len - n) / 2;
    float *v = w + offset;

    switch (type) {
    case SF_WINDOW_RECTANGLE:
        std::fill(v, v + n, 1.0f);
        break;
    case SF_WINDOW_TRIANGLE:
        triangle(w, len, n, offset);
        break;
    case SF_WINDOW_HANN:
        cosineSum(v, n, c, 0.5L, 0.5L, 0);
        break;
    case SF_WINDOW_HAMMING:
        cosineSum(v, n, c, hammingConstant, hammingCosine, 0);
        break;
    default:
        cosineSum(v, n, c, blackman0, blackman1, blackman2);
        break;
    }
}
