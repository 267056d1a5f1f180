#include "AnalysisWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

enum class WindowType { Rectangle, Triangle, Hann, Hamming, Blackman, BlackmanHarris };

// v = a0 - a1 cos x + a2 cos 2x - a3 cos 3x
struct CosineSum {
    double a0, a1, a2, a3;
};

CosineSum cosineSum(WindowType type)
{
    switch (type) {
    case WindowType::Hann: return {0.5, 0.5, 0.0, 0.0};
    case WindowType::Hamming: return {0.54, 0.46, 0.0, 0.0};
    // 7938/18608, 9240/18608, 1430/18608: the zeros of the third and fourth sidelobe
    case WindowType::Blackman: return {0.4265907136715391, 0.4965606190885641, 0.07684866723989682, 0.0};
    case WindowType::BlackmanHarris: return {0.35875, 0.48829, 0.14128, 0.01168};
    default: return {1.0, 0.0, 0.0, 0.0};
    }
}

} // namespace

void sfMakeWindow(float *w, int len, int count, int type)
{
    if (w == nullptr || len < 1)
        return;
    if (type < 1 || type > 5) {
        // The rectangle never zero-pads: a shorter window length has no effect.
        std::fill(w, w + len, 1.0f);
        return;
    }
    const int points = (count < 1 || count > len) ? len : count;
    if (points != len)
        std::fill(w, w + len, 0.0f);
    const int offset = (len - points) / 2;
    float *v = w + offset;
    const auto shape = static_cast<WindowType>(type);

    if (shape == WindowType::Triangle) {
        // The mirrored write goes first, so for even lengths both middle
        // samples end at 1.
        for (int j = 0; j <= points / 2; ++j) {
            const auto value = static_cast<float>(2.0 * j / points);
            w[len - offset - 1 - j] = value;
            v[j] = value;
        }
        return;
    }

    const CosineSum c = cosineSum(shape);
    const double angleStep = 2.0 * std::numbers::pi / points;
    for (int j = 0; j < points; ++j) {
        const double x = j * angleStep;
        v[j] = static_cast<float>(c.a0 - c.a1 * std::cos(x) + c.a2 * std::cos(2.0 * x)
                                  - c.a3 * std::cos(3.0 * x));
    }
}
