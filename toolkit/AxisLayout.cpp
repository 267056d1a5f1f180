/*
 * Converts axis values to pixels, and plot and text sizes to interval counts. pixelX and pixelY
 * share scaledOffset, which handles equal bounds, NaN and far values for both; pixelY subtracts
 * the offset because rows grow downwards. Screen counts depend on measured text, printed ones on
 * dpi. No state is kept between calls.
 */
#include "AxisLayout.h"

#include "TextFormat.h"
#include "TimeNotation.h"
#include "resources/toolkit/ToolkitTexts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Far beyond any device yet small enough for the painter's fixed-point
// coordinates; -inf dB values land here instead of overflowing.
constexpr double kFarPixels = 1048576.0;

int scaledOffset(double v, int length, double min, double max)
{
    // Equal bounds would divide by zero. A NaN bound passes this test and is caught by isnan
    // below.
    if (!(max != min))
        return 0;
    const double offset = std::trunc((v - min) * length / (max - min));
    // clamp would let NaN through, and converting NaN to int is undefined.
    if (std::isnan(offset))
        return 0;
    return static_cast<int>(std::clamp(offset, -kFarPixels, kFarPixels));
}

} // namespace

namespace axis {

int pixelX(double v, int left, int right, double min, double max)
{
    return left + scaledOffset(v, right - left, min, max);
}

int pixelY(double v, int top, int bottom, double min, double max)
{
    return (bottom - 1) - scaledOffset(v, bottom - top, min, max);
}

int screenIntervalsH(int width, int labelWidth)
{
    if (labelWidth < 1)
        return 10;
    // Width 600 with 40-pixel labels gives 7 intervals; with 200-pixel labels the quotient 1 is
    // raised to 2.
    return std::clamp(width / (2 * labelWidth), 2, 10);
}

int screenIntervalsV(int height, int textHeight)
{
    if (textHeight < 1)
        return 1;
    return std::max(1, height / (2 * textHeight));
}

int printIntervalsH(int width, int dpi)
{
    return dpi < 1 ? 1 : std::max(1, width / dpi);
}

int printIntervalsV(int height, int dpi)
{
    return dpi < 1 ? 1 : std::max(1, 2 * height / dpi);
}

int printTickLength(int dpi, bool isLong)
{
    return isLong ? dpi / 15 + 1 : dpi / 30 + 1;
}

int printPenWidth(int dpi)
{
    return dpi / 150 + 1;
}

int printDotSpacing(int dpi)
{
    return std::max(1, dpi / 30);
}

int columnTop(int lines, int lineHeight, int top, int bottom)
{
    // Three lines of 10 pixels between 0 and 100 start at 35; a column taller than the space
    // starts above top.
    return top + (bottom - top - lines * lineHeight) / 2;
}

std::string labelH(double v, std::string_view unit, bool asTime)
{
    if (asTime)
        return sfSecondsToTime(v, 0);
    // A string_view need not end in a null character, so the unit is copied for the printf-style
    // call.
    return formatC(toolkit_text::kValueWithUnit, v, std::string(unit).c_str());
}

std::string labelV(double v, const char *format)
{
    return formatC(format != nullptr ? format : toolkit_text::kPlainValue, v);
}

} // namespace axis
