// Pixel positions, tick counts and label texts of plot axes (pure
// arithmetic; the drawing routines measure texts and call these). Device
// pixels, y growing downwards; right and bottom are exclusive edges. Every
// function may run on any thread.
#ifndef ORUX_TOOLKIT_AXIS_LAYOUT_H
#define ORUX_TOOLKIT_AXIS_LAYOUT_H

#include <string>
#include <string_view>

namespace axis {

// Length of every fifth minor tick below a horizontal axis, pixels.
inline constexpr int kLongTickH = 6;

// x = left + trunc((v - min)(right - left)/(max - min)); left when max equals
// min; clamped to +-2^20 pixels around left for values far off (or infinite).
int pixelX(double v, int left, int right, double min, double max);

// y = (bottom - 1) - trunc((v - min)(bottom - top)/(max - min)), likewise.
int pixelY(double v, int top, int bottom, double min, double max);

// Intervals of a screen axis along the bottom: width / (2 label widths),
// limited to 2..10.
int screenIntervalsH(int width, int labelWidth);

// Intervals of a screen axis along the left: height / (2 text heights), at
// least 1.
int screenIntervalsV(int height, int textHeight);

// Intervals of printed axes at dpi pixels per inch: one per inch
// horizontally, one per half inch vertically, at least 1.
int printIntervalsH(int width, int dpi);
int printIntervalsV(int height, int dpi);

// Printed minor tick: r/15 + 1 pixels for every fifth, r/30 + 1 otherwise.
int printTickLength(int dpi, bool isLong);

// Printed pen width r/150 + 1, and gap r/30 (at least 1) between grid dots;
// the label gap beside the vertical axis is printTickLength(dpi, false).
int printPenWidth(int dpi);
int printDotSpacing(int dpi);

// Top of a column of `lines` lines of lineHeight pixels centred between top
// and bottom.
int columnTop(int lines, int lineHeight, int top, int bottom);

// Label of a horizontal axis: "%g" of v followed by unit, or the compact time
// notation of v seconds when asTime is set.
std::string labelH(double v, std::string_view unit, bool asTime);

// Label of a vertical axis in the caller's printf format, which takes exactly
// one double ("%g", "%3.0f"); a null format counts as "%g".
std::string labelV(double v, const char *format);

} // namespace axis

#endif
