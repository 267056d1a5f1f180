/*
 * Transforms complex data in place, held as separate real and imaginary arrays. Both directions
 * check the length, reorder the input with bitReverse and combine it in butterflies, whose sign
 * selects the direction. The reordering must come first for the result to end up in natural order.
 */
#include "RadixTwoFft.h"

#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

bool isTransformLength(int n)
{
    return n >= 2 && std::has_single_bit(static_cast<unsigned int>(n));
}

// Bit-reversal permutation, counted from 1 as in the classic formulation.
void bitReverse(float *re, float *im, int n)
{
    int j = 1;
    // Stops before n: the last element stays in place, and the inner loop would never end for j =
    // n.
    for (int i = 1; i < n; ++i) {
        // Swaps each pair once; a second swap at the other index would undo it.
        if (j > i) {
            std::swap(re[i - 1], re[j - 1]);
            std::swap(im[i - 1], im[j - 1]);
        }
        // Adds 1 to a bit-reversed counter, carrying from the top bit down: for n = 8, j runs 1,
        // 5, 3, 7, 2, 6, 4, 8.
        int k = n / 2;
        while (k < j) {
            j -= k;
            k /= 2;
        }
        j += k;
    }
}

// Decimation-in-time butterflies; sign -1 forward, +1 inverse. The twiddle
// runs by recurrence in double so that 2^20 points keep single-precision data
// accuracy.
void butterflies(float *re, float *im, int n, double sign)
{
    const int stages = sfLog2(static_cast<unsigned int>(n));
    for (int s = 1; s <= stages; ++s) {
        const int span = 1 << s;
        const int half = span / 2;
        const double angle = sign * 2.0 * std::numbers::pi / span;
        const double rotRe = std::cos(angle);
        const double rotIm = std::sin(angle);
        double wRe = 1.0;
        double wIm = 0.0;
        for (int b = 0; b < half; ++b) {
            for (int g = 0; g < n; g += span) {
                const int p = g + b;
                const int q = p + half;
                const double tRe = wRe * re[q] - wIm * im[q];
                const double tIm = wRe * im[q] + wIm * re[q];
                // Slot q is written first because both results need the old value at p.
                re[q] = static_cast<float>(re[p] - tRe);
                im[q] = static_cast<float>(im[p] - tIm);
                re[p] = static_cast<float>(re[p] + tRe);
                im[p] = static_cast<float>(im[p] + tIm);
            }
            // Held in next because the wIm update still needs the old wRe.
            const double next = wRe * rotRe - wIm * rotIm;
            wIm = wRe * rotIm + wIm * rotRe;
            wRe = next;
        }
    }
}

} // namespace

void sfFft(float *re, float *im, int n)
{
    if (!isTransformLength(n))
        return;
    bitReverse(re, im, n);
    butterflies(re, im, n, -1.0);
}

void sfIfft(float *re, float *im, int n)
{
    if (!isTransformLength(n))
        return;
    bitReverse(re, im, n);
    butterflies(re, im, n, 1.0);
    const float scale = 1.0f / static_cast<float>(n);
    for (int j = 0; j < n; ++j) {
        re[j] *= scale;
        im[j] *= scale;
    }
}

int sfLog2(unsigned int n)
{
    // bit_width(8) is 4, giving 3.
    return n < 2 ? 0 : std::bit_width(n) - 1;
}
