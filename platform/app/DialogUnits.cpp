/*
 * Converts dialog template sizes to pixels.
 */
#include "DialogUnits.h"

namespace orux {

QSize dialogUnitsToPixels(QSize dialogUnits, const QFontMetrics &metrics)
{
    constexpr int kUnitsPerCharWidth = 4;
    constexpr int kUnitsPerCharHeight = 8;
    // Multiplying first limits rounding loss: 50 units at width 7 give 87 pixels, not 84.
    return {dialogUnits.width() * metrics.averageCharWidth() / kUnitsPerCharWidth,
            dialogUnits.height() * metrics.height() / kUnitsPerCharHeight};
}

} // namespace orux
