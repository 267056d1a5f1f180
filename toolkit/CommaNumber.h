// Decimal numbers with a comma, the notation of the measurement log.
#ifndef ORUX_TOOLKIT_COMMA_NUMBER_H
#define ORUX_TOOLKIT_COMMA_NUMBER_H

#include <string>

// x rounded to `decimals` places (halves away from zero) and written with a
// comma and exactly that many zero-padded decimals: 1.05, 3 gives "1,050".
// 0 decimals (or fewer) gives the rounded whole number without a comma; a
// value that rounds to zero carries no minus sign. Any thread.
std::string sfCommaNumber(double x, int decimals);

#endif
