#include "CommaNumber.h"

#include "TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this many decimals a double carries no further digits.
constexpr int kMostDecimals = 17;
// Scaled values up to 2^52 still resolve halves.
constexpr double kLargestRoundable = 4503599627370496.0;

} // namespace

std::string sfCommaNumber(double x, int decimals)
{
    decimals = std::clamp(decimals, 0, kMostDecimals);
    const double scale = std::pow(10.0, decimals);
    double value = x;
    const double scaled = x * scale;
    if (std::fabs(scaled) < kLargestRoundable) {
        // round() takes halves away from zero; dividing back gives the double
        // nearest to the rounded decimal, which "%.*f" then prints exactly.
        // Adding 0 turns a rounded -0 into +0.
        value = std::round(scaled) / scale + 0.0;
    }
    std::string text = formatC("%.*f", decimals, value);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}
