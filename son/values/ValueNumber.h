// Numbers of exported tables as text: nine significant digits in the
// shortest of fixed and exponent notation (as printf's "%.9g" in the C
// locale), always with a decimal point whatever the process's locale. Any
// thread.
#pragma once

#include <cstdint>
#include <string>

std::string valueText(double value);
std::string valueText(std::int64_t value);
// The time of frame at sr frames per second, in seconds; 0 for no rate.
std::string secondsText(std::int64_t frame, int sr);
