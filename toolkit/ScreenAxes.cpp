#include "ScreenAxes.h"

#include "AxisLayout.h"
#include "AxisTicks.h"
#include "DottedLine.h"
#include "PainterSave.h"
#include "TickRulers.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace {

constexpr int kLabelGapBelow = 2;
constexpr int kLabelGapLeft = 6;
constexpr int kGridDotSpacing = 5;
constexpr int kGridGrey = 128;

// Application font, menu-text colour, transparent text background.
void useInterfaceStyle(QPainter &dc)
{
    dc.setFont(QGuiApplication::font());
    dc.setPen(QPen(QGuiApplication::palette().color(QPalette::WindowText), 0));
    dc.setBackgroundMode(Qt::TransparentMode);
}

void drawGridDots(QPainter &dc, const QPoint &from, const QPoint &to)
{
    const PainterSave saved(dc);
    dc.setPen(QPen(QColor(kGridGrey, kGridGrey, kGridGrey), 0));
    drawDottedLine(dc, from, to, kGridDotSpacing);
}

} // namespace

void sfAxisH(QPainter &dc, int left, int top, int right, int bottom, double min, double max,
             std::string_view unit, bool showGrid, bool asTime)
{
    const PainterSave saved(dc);
    useInterfaceStyle(dc);
    const QFontMetrics metrics = dc.fontMetrics();
    const int widest = metrics.horizontalAdvance(QString::fromStdString(axis::labelH(max, unit, false)));
    const auto [first, step] = axis::tickSpacing(min, max, axis::screenIntervalsH(right - left, widest));
    if (!(step > 0.0))
        return;
    sfTickRulerH(dc, left, right, bottom, first, step, min, max);
    const int baseline = bottom + kLabelGapBelow + metrics.ascent();
    for (const double value : axis::majorTicks(first, step, max)) {
        const int x = axis::pixelX(value, left, right, min, max);
        const QString text = QString::fromStdString(axis::labelH(value, unit, asTime));
        dc.drawText(x - metrics.horizontalAdvance(text) / 2, baseline, text);
        if (showGrid)
            drawGridDots(dc, QPoint(x, top), QPoint(x, bottom - 1));
    }
}

void sfAxisV(QPainter &dc, int left, int top, int right, int bottom, double min, double max,
             const char *format, bool showGrid)
{
    const PainterSave saved(dc);
    useInterfaceStyle(dc);
    const QFontMetrics metrics = dc.fontMetrics();
    const int textHeight = metrics.height();
    const auto [first, step] = axis::tickSpacing(min, max, axis::screenIntervalsV(bottom - top, textHeight));
    if (!(step > 0.0))
        return;
    sfTickRulerV(dc, left, top, bottom, first, step, min, max);
    for (const double value : axis::majorTicks(first, 2.0 * step, max)) {
        const int y = axis::pixelY(value, top, bottom, min, max);
        const QString text = QString::fromStdString(axis::labelV(value, format));
        const int x = left - kLabelGapLeft - metrics.horizontalAdvance(text);
        dc.drawText(x, y - textHeight / 2 + metrics.ascent(), text);
        if (showGrid)
            drawGridDots(dc, QPoint(left, y), QPoint(right - 1, y));
    }
}
