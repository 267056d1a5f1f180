// Conversions between the store's real numbers and the profile's integers and
// texts. Pure functions, any thread.
#pragma once

#include <cstdint>
#include <string>

// A stored Fmin or Fmax: the 32 bits read as unsigned, in Hz.
float sfStoredHertz(std::int32_t stored);

// Hz truncated toward zero for storing as Fmin or Fmax; clamped to what
// sfStoredHertz reads back (0 .. 4294967295), NaN stores 0.
std::int32_t sfHertzToStored(float hertz);

// A real number truncated toward zero to a signed 32-bit integer (CepFreq
// when stored, levels of a band); clamped to the range, NaN gives 0.
std::int32_t sfTruncateToInt32(double value);

// The decimal number at the start of text (leading blanks skipped, '.' as the
// decimal point whatever the locale); 0 when the text does not begin with a
// finite number.
double sfLeadingNumber(const std::string &text);

// Six significant digits ("%g", '.' as the decimal point): 466.16376 gives "466.164".
std::string sfRealText(double value);
