#include "ValueNumber.h"

#include <array>
#include <charconv>

namespace {
// "-1.23456789e-308" and the longest integer fit with room to spare.
constexpr std::size_t kLongestNumber = 32;
constexpr int kSignificantDigits = 9;
} // namespace

std::string valueText(double value)
{
    // to_chars never consults the locale, unlike printf.
    std::array<char, kLongestNumber> text{};
    const auto done =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, kSignificantDigits);
    return std::string(text.data(), done.ptr);
}

std::string secondsText(std::int64_t frame, int sr) { return valueText(sr > 0 ? double(frame) / sr : 0.0); }

std::string valueText(std::int64_t value)
{
    std::array<char, kLongestNumber> text{};
    const auto done = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), done.ptr);
}
