/*
 * Converts between numbers and text with from_chars and to_chars, which ignore the locale, so a
 * value saved under one language setting reads the same under another.
 */
#include "sigtone/NumberText.h"

#include "resources/sigtone/SigtoneTexts.h"

#include <array>
#include <charconv>
#include <cmath>

namespace sigtone {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

double numberFromText(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    // from_chars takes a minus sign but not a plus sign.
    if (at + 1 < text.size() && text[at] == '+' && text[at + 1] != '-')
        ++at;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // from_chars also accepts inf and nan, which the finite check turns into 0; a number too large
    // for a double sets ec.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

std::string gText(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                                      sigtone_text::kNumberDigits);
    // to_chars writes no closing zero; result.ptr marks the end.
    return std::string(buffer.data(), result.ptr);
}

} // namespace sigtone
