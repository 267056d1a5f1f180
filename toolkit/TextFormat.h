// printf-style formatting that always uses the "C" locale.
#ifndef ORUX_TOOLKIT_TEXT_FORMAT_H
#define ORUX_TOOLKIT_TEXT_FORMAT_H

#include <string>

// Formats like snprintf, with "." as decimal point whatever LC_NUMERIC the
// application adopted (QCoreApplication takes the user's locale on Unix,
// which would turn "%g" of 0.5 into "0,5"). Any thread.
std::string formatC(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Reads a number like strtod, with "." as decimal point whatever the
// application's locale, so typed times mean the same everywhere. Any thread.
double parseDoubleC(const char *text);

#endif
