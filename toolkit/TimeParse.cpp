// sfTimeToFrames: typed times read back into frames.
#include "TextFormat.h"
#include "TimeNotation.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Characters of one number that are read; the rest up to the unit letter is
// dropped, so an overlong text still has a defined value.
constexpr std::size_t kNumberBuffer = 127;

bool isUnitLetter(char c)
{
    switch (c) {
    case 'H': case 'h': case 'M': case 'm': case 'S': case 's': case 'F': case 'f':
        return true;
    default:
        return false;
    }
}

// Frames one number with its unit letter adds.
double unitFrames(const std::string &number, char unit, float sr)
{
    double frames = 0.0;
    switch (unit) {
    case 'H': case 'h': frames = std::trunc(parseDoubleC(number.c_str()) * sr * 3600.0); break;
    case 'M': case 'm': frames = std::trunc(parseDoubleC(number.c_str()) * sr * 60.0); break;
    case 'S': case 's': frames = std::trunc(parseDoubleC(number.c_str()) * sr); break;
    default: frames = static_cast<double>(std::strtoll(number.c_str(), nullptr, 10)); break;
    }
    // "nan" and "inf" parse as numbers; they add nothing.
    return std::isfinite(frames) ? frames : 0.0;
}

} // namespace

int sfTimeToFrames(std::string_view text, float sr)
{
    double total = 0.0;
    std::string number;
    for (const char c : text) {
        if (isUnitLetter(c)) {
            total += unitFrames(number, c, sr);
            number.clear();
        } else if (number.size() < kNumberBuffer) {
            number.push_back(c);
        }
    }
    total += unitFrames(number, 'F', sr);
    if (total >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (total <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(total);
}
