#include "timeText.h"

#include "saturate.h"

#include <cstdlib>
#include <locale.h>
#include <string>

namespace orux::dsp {

namespace {

constexpr double secondsPerHour = 3600;
constexpr double secondsPerMinute = 60;

// A host program may switch LC_NUMERIC to a locale with a decimal comma;
// location texts always use a point.
double parseDecimal(const std::string &number)
{
    static const locale_t cLocale = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return cLocale != nullptr ? ::strtod_l(number.c_str(), nullptr, cLocale) : std::strtod(number.c_str(), nullptr);
}

// Leading digits with an optional sign; out of range clamps.
long long parseWhole(const std::string &number)
{
    return std::strtoll(number.c_str(), nullptr, 10);
}

int32_t unitFrames(char unit, const std::string &number, int32_t sr)
{
    switch (unit) {
    case 'h':
        return truncateToInt32(parseDecimal(number) * sr * secondsPerHour);
    case 'm':
        return truncateToInt32(parseDecimal(number) * sr * secondsPerMinute);
    case 's':
        return truncateToInt32(parseDecimal(number) * sr);
    default:
        return saturateToInt32(parseWhole(number));
    }
}

bool isUnit(char c)
{
    return c == 'h' || c == 'm' || c == 's' || c == 'f';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

int32_t timeTextFrames(std::string_view text, int32_t sr)
{
    // Each term lies within the 32-bit range and a location part has at
    // most maxLocationPart of them, far from overflowing the sum.
    long long sum = 0;
    std::string number;
    for (const char c : text) {
        if (isUnit(lower(c))) {
            sum += unitFrames(lower(c), number, sr);
            number.clear();
        } else {
            number += c;
        }
    }
    sum += saturateToInt32(parseWhole(number));
    return saturateToInt32(sum);
}

} // namespace orux::dsp
