// Numbers in the form's edits and in the stored settings texts, the same in
// every locale (a point before the decimals).
#pragma once

#include <string>
#include <string_view>

namespace sigtone {

// The number at the start of text, after any blanks, with an optional sign,
// decimals and exponent, the way the C library's atof reads it in the "C"
// locale; anything after it is ignored. 0 when text does not start with a
// number or the number is not finite.
double numberFromText(std::string_view text);

// value written like printf's "%g" in the "C" locale: six significant digits.
std::string gText(double value);

} // namespace sigtone
