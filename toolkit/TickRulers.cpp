/*
 * Takes the tick values from axis::minorTicks, maps each to a pixel and draws a line whose length
 * follows isLong.
 */
#include "TickRulers.h"

#include "AxisLayout.h"
#include "AxisTicks.h"

#include <QPainter>

namespace {

constexpr int kShortTickH = 3;
constexpr int kLongTickV = 7;
constexpr int kShortTickV = 4;

} // namespace

void sfTickRulerH(QPainter &dc, int left, int right, int y, double first, double step,
                  double min, double max)
{
    for (const axis::MinorTick &tick : axis::minorTicks(first, step * 0.1, min, max)) {
        const int x = axis::pixelX(tick.value, left, right, min, max);
        const int length = tick.isLong ? axis::kLongTickH : kShortTickH;
        // Both end pixels are inked, hence the - 1: length 3 at y = 10 covers rows 10 to 12.
        dc.drawLine(x, y, x, y + length - 1);
    }
}

void sfTickRulerV(QPainter &dc, int x, int top, int bottom, double first, double step,
                  double min, double max)
{
    for (const axis::MinorTick &tick : axis::minorTicks(first, step * 0.2, min, max)) {
        const int y = axis::pixelY(tick.value, top, bottom, min, max);
        const int length = tick.isLong ? kLongTickV : kShortTickV;
        // x itself is the rightmost pixel: length 7 at x = 50 covers 44 to 50.
        dc.drawLine(x, y, x - length + 1, y);
    }
}
