/*
 * Draws the axes of a printed page, with tick lengths, pen width and dot spacing taken from the
 * device's resolution. Both functions save the painter, set the frame pen, find a tick spacing,
 * draw the minor ticks and then the labels with their optional dotted lines. Each font is set
 * before its metrics are read, because positions are computed from the painter's current font.
 * Only sfPrintAxisH draws the frame, page title and footer.
 */
#include "PrintAxes.h"

#include "AxisLayout.h"
#include "AxisTicks.h"
#include "DottedLine.h"
#include "OruxDsp.h"
#include "PainterSave.h"
#include "VerticalText.h"
#include "resources/toolkit/ToolkitTexts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTitlePoints = 11;
constexpr int kLabelPoints = 10;
constexpr int kFooterPoints = 8;
constexpr int kFrameGrey = 64;
constexpr double kTitleRaise = 1.2;       // text heights from the baseline up to the frame
constexpr double kLabelDrop = 0.25;       // text heights between frame and labels
constexpr int kFooterDrop = 2;            // text heights between frame and footer
constexpr double kTitleGapChars = 1.5;    // character widths between title and labels

QFont printFont(int points)
{
    QFont font(QString::fromLatin1(toolkit_text::kPrintFontFamily));
    font.setPointSize(points);
    return font;
}

QPen framePen(int dpi)
{
    QPen pen(QColor(kFrameGrey, kFrameGrey, kFrameGrey), axis::printPenWidth(dpi));
    // Flat caps end a stroke at its end points; Qt's default square cap would lengthen each tick
    // by half the pen width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Draws text in black with its top-left corner at (x, top).
void drawTextAt(QPainter &dc, int x, int top, const QString &text)
{
    // sfPrintAxisH strokes the frame after the title, so the black pen must not outlast this call.
    const PainterSave saved(dc);
    dc.setPen(Qt::black);
    // drawText expects the baseline, which lies one ascent below the top.
    dc.drawText(x, top + dc.fontMetrics().ascent(), text);
}

} // namespace

void sfPrintAxisH(QPainter &dc, int left, int top, int right, int bottom, double min,
                  double max, const QString &title, std::string_view unit, bool showGrid,
                  bool asTime)
{
    const PainterSave saved(dc);
    const int dpi = dc.device()->logicalDpiX();
    dc.setPen(framePen(dpi));
    dc.setBrush(Qt::NoBrush);

    dc.setFont(printFont(kTitlePoints));
    const int titleHeight = dc.fontMetrics().height();
    // A text height of 20 puts the baseline 24 pixels above the frame.
    const int titleBaseline = top - static_cast<int>(std::lround(kTitleRaise * titleHeight));
    // Taking off the ascent cancels the one drawTextAt adds, so the text stands exactly on
    // titleBaseline.
    drawTextAt(dc, left, titleBaseline - dc.fontMetrics().ascent(), title);

    // right and bottom are exclusive: with left 100 and right 500 the width is 399 and the right
    // edge falls on 499.
    dc.drawRect(left, top, right - left - 1, bottom - top - 1);

    // Starting from 0 means that no labels are drawn should grid set no step.
    float first = 0.0f;
    float step = 0.0f;
    ::grid(static_cast<float>(min), static_cast<float>(max),
           axis::printIntervalsH(right - left, dpi), &first, &step);
    // Ten minor steps make one labelled step, so a step of 5 puts ticks 0.5 apart.
    for (const axis::MinorTick &tick : axis::minorTicks(first, step * 0.1, min, max)) {
        const int x = axis::pixelX(tick.value, left, right, min, max);
        const int length = axis::printTickLength(dpi, tick.isLong);
        dc.drawLine(x, top, x, top + length - 1);
        // Mirrors the top tick: a length of 6 covers rows bottom - 6 to bottom - 1.
        dc.drawLine(x, bottom - 1, x, bottom - length);
    }

    dc.setFont(printFont(kLabelPoints));
    const QFontMetrics labelMetrics = dc.fontMetrics();
    if (step > 0.0f) {
        const int labelTop = bottom + static_cast<int>(std::lround(kLabelDrop * labelMetrics.height()));
        for (const double value : axis::majorTicks(first, step, max)) {
            const int x = axis::pixelX(value, left, right, min, max);
            const QString text = QString::fromStdString(axis::labelH(value, unit, asTime));
            // Centres the label on its tick: a text 30 pixels wide at x = 200 starts at 185.
            drawTextAt(dc, x - labelMetrics.horizontalAdvance(text) / 2, labelTop, text);
            if (showGrid)
                drawDottedLine(dc, QPoint(x, top), QPoint(x, bottom - 1), axis::printDotSpacing(dpi));
        }
    }

    dc.setFont(printFont(kFooterPoints));
    // The drop is measured in the footer's own font, so a height of 12 puts its top 24 pixels
    // below the frame.
    drawTextAt(dc, left, bottom + kFooterDrop * dc.fontMetrics().height(),
               QString::fromLatin1(toolkit_text::kPrintFooter));
}

void sfPrintAxisV(QPainter &dc, int left, int top, int right, int bottom, double min,
                  double max, bool showGrid, const QString &label)
{
    const PainterSave saved(dc);
    const int dpi = dc.device()->logicalDpiX();
    dc.setPen(framePen(dpi));
    dc.setFont(printFont(kLabelPoints));
    const QFontMetrics metrics = dc.fontMetrics();

    const auto [first, step] = axis::tickSpacing(min, max, axis::printIntervalsV(bottom - top, dpi));
    for (const axis::MinorTick &tick : axis::minorTicks(first, step * 0.1, min, max)) {
        const int y = axis::pixelY(tick.value, top, bottom, min, max);
        const int length = axis::printTickLength(dpi, tick.isLong);
        dc.drawLine(left, y, left + length - 1, y);
        dc.drawLine(right - 1, y, right - length, y);
    }

    // The length of a short tick serves as the gap between labels and frame.
    const int labelRight = left - axis::printTickLength(dpi, false);
    // Starting at labelRight gives the axis title a position even when there are no labels.
    int leftmost = labelRight;
    for (const double value : axis::majorTicks(min == 0.0 ? 0.0 : first, step, max)) {
        const int y = axis::pixelY(value, top, bottom, min, max);
        const QString text = QString::fromStdString(axis::labelV(value, toolkit_text::kPlainValue));
        // Right-aligns the label: with labelRight 90 and a 24-pixel text, x and then leftmost
        // become 66.
        const int x = labelRight - metrics.horizontalAdvance(text);
        drawTextAt(dc, x, y - metrics.height() / 2, text);
        leftmost = std::min(leftmost, x);
        if (showGrid)
            drawDottedLine(dc, QPoint(left, y), QPoint(right - 1, y), axis::printDotSpacing(dpi));
    }

    dc.setFont(printFont(kFooterPoints));
    dc.setPen(Qt::black);
    // The gap uses the footer font set just above: at 6 pixels a character it is 9, so a leftmost
    // of 66 gives 57.
    const int titleX = leftmost - static_cast<int>(std::lround(kTitleGapChars * dc.fontMetrics().averageCharWidth()));
    sfVerticalText(dc, titleX, top, bottom, label);
}
