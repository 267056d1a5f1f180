/*
 * Derives all panels from the client size and a few text extents, in three rows: sonograms, bars
 * and XY circle on top, spectra in the middle, waveforms below. Later panels reuse the edges of
 * earlier ones, so the order of assignments matters.
 */
#include "osc/OscLayout.h"

namespace osc {

OscPanels oscLayout(int width, int height, const OscTextSizes &text)
{
    const int x0 = text.labelWidth + 12;
    const int y0 = text.labelHeight + 9;
    const int m = width / 50;
    const int h3 = height / 3;
    const int half = width / 2;
    OscPanels p;

    p.waveL = {x0, y0 + 2 * h3, half - m, 3 * h3 - y0};
    // With width 1000 and labelWidth 28, x0 is 40 and m is 20: waveL spans 40 to 480, and waveR
    // starts at 530 and ends at 970.
    const int rightLeft = half - m + m / 2 + x0;
    p.waveR = {rightLeft, p.waveL.top, rightLeft + p.waveL.width(), p.waveL.bottom};

    const auto sTop = static_cast<int>(h3 + 1.5 * y0);
    const auto sBottom = static_cast<int>(sTop + h3 - 1.5 * y0);
    p.specL = {x0, sTop, half - m, sBottom};
    p.specR = {p.waveR.left, sTop, p.waveR.right, sBottom};

    const auto s = static_cast<int>(0.9 * h3);
    const int yL = y0 + s;
    p.xy = {half - s / 2, y0, half + s / 2, yL};

    const int g = (width / 3) / 15;
    p.barL = {p.xy.left - 2 * g, y0, p.xy.left - g, yL};
    p.barR = {p.xy.right + g, y0, p.xy.right + 2 * g, yL};

    const int dw = text.unitWidth;
    const int dh = text.unitHeight;
    const int lampTop = y0 - dh / 2 + 2;
    const int lampBottom = y0 - dh / 2 + dh - 2;
    // Both sides come to dh - 4, which keeps the lamp round.
    p.clipL = {p.barL.right + dw, lampTop, p.barL.right + dw + dh - 4, lampBottom};
    p.clipR = {p.barR.left - dw - dh + 4, lampTop, p.barR.left - dw, lampBottom};

    p.sonL = {x0, y0, p.barL.left - (width / 3) / 10, yL};
    p.sonR = {p.waveR.right - p.sonL.width(), y0, p.waveR.right, yL};
    return p;
}

} // namespace osc
