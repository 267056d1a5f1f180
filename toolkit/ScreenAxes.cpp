/*
 * Draws the labelled axes of on-screen plots. Both functions save the painter and apply the axis
 * style before asking for a layout, since the layout measures text with the painter's current
 * font. The first tick and step it returns also drive the ruler, so ticks and labels share one
 * spacing. The ruler is drawn first, then each label with its optional grid dots.
 */
#include "ScreenAxes.h"

#include "AxisFont.h"
#include "AxisLabels.h"
#include "DottedLine.h"
#include "PainterSave.h"
#include "TickRulers.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kGridDotSpacing = 5;
constexpr int kGridGrey = 128;

void drawGridDots(QPainter &dc, const QPoint &from, const QPoint &to)
{
    // Keeps the grey pen from reaching the next label.
    const PainterSave saved(dc);
    dc.setPen(QPen(QColor(kGridGrey, kGridGrey, kGridGrey), 0));
    drawDottedLine(dc, from, to, kGridDotSpacing);
}

} // namespace

void sfAxisH(QPainter &dc, int left, int top, int right, int bottom, double min, double max,
             std::string_view unit, bool showGrid, bool asTime)
{
    const PainterSave saved(dc);
    useAxisStyle(dc);
    const axis::AxisLabels layout = axis::labelsH({left, top, right, bottom}, min, max, unit, asTime,
                                                  axisTextMeasure(dc.fontMetrics()), axisBounds(dc));
    // The negated test also stops on a NaN step.
    if (!(layout.step > 0.0))
        return;
    sfTickRulerH(dc, left, right, bottom, layout.first, layout.step, min, max);
    for (const axis::LabelBox &label : layout.labels) {
        drawAxisLabel(dc, label);
        if (showGrid)
            drawGridDots(dc, QPoint(label.anchor, top), QPoint(label.anchor, bottom - 1));
    }
}

void sfAxisV(QPainter &dc, int left, int top, int right, int bottom, double min, double max,
             const char *format, bool showGrid, int labelsAbove)
{
    const PainterSave saved(dc);
    useAxisStyle(dc);
    const axis::AxisLabels layout = axis::labelsV({left, top, right, bottom}, min, max, format,
                                                  axisTextMeasure(dc.fontMetrics()), axisBounds(dc));
    if (!(layout.step > 0.0))
        return;
    sfTickRulerV(dc, left, top, bottom, layout.first, layout.step, min, max);
    for (const axis::LabelBox &label : layout.labels) {
        // A box at y = 90 with height 14 ends at 104, so a labelsAbove of 100 drops it along with
        // its grid dots.
        if (label.y + label.height > labelsAbove)
            continue;
        drawAxisLabel(dc, label);
        if (showGrid)
            drawGridDots(dc, QPoint(left, label.anchor), QPoint(right - 1, label.anchor));
    }
}
