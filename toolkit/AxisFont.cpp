/*
 * Chooses a label font by trial measurement and supplies what painting axis labels needs around
 * it. sfAxisFont keeps its choice in function statics, and useAxisStyle puts that font on the
 * painter. axisTextMeasure and axisBounds then give the label layouts their sizes, and
 * drawAxisLabel paints the resulting boxes. The metrics must belong to the font on the painter, or
 * the box widths will not match the drawn text.
 */
#include "AxisFont.h"

#include "resources/toolkit/ToolkitTexts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>

#include <cmath>

using namespace toolkit_text;

namespace {

bool fits(const QFont &font)
{
    const QFontMetrics metrics(font);
    return metrics.height() <= kAxisLineRoom &&
           metrics.horizontalAdvance(QString::fromUtf8(kAxisFitLabel)) <= kAxisLabelRoom;
}

QFont fittedFont(const QFont &application)
{
    QFont font = application;
    // Sizes are tried downwards, so the first that fits is the largest. The smallest size is
    // returned without a test, even when the application font is smaller still.
    for (int size = QFontInfo(application).pixelSize(); size > kAxisSmallestPixels; --size) {
        font.setPixelSize(size);
        if (fits(font))
            return font;
    }
    font.setPixelSize(kAxisSmallestPixels);
    return font;
}

} // namespace

QFont sfAxisFont()
{
    // Measuring a dozen sizes at every repaint would be wasted work; the
    // choice only changes with the application font.
    static QFont application;
    static QFont fitted;
    static bool chosen = false;
    const QFont current = QGuiApplication::font();
    // A default-constructed QFont can equal the application font, so without chosen the first call
    // could return an unfitted font.
    if (!chosen || current != application) {
        application = current;
        fitted = fittedFont(current);
        chosen = true;
    }
    return fitted;
}

void useAxisStyle(QPainter &dc)
{
    dc.setFont(sfAxisFont());
    dc.setPen(QPen(QGuiApplication::palette().color(QPalette::WindowText), 0));
    dc.setBackgroundMode(Qt::TransparentMode);
}

axis::TextMeasure axisTextMeasure(const QFontMetrics &metrics)
{
    // The rectangle is relative to the baseline, so its top is negative: ascent 12 and top -9 put
    // the first ink row at 3.
    const QRect digits = metrics.tightBoundingRect(QStringLiteral("0123456789"));
    return {[metrics](const std::string &text) { return metrics.horizontalAdvance(QString::fromStdString(text)); },
            metrics.height(), metrics.ascent() + digits.top(), metrics.ascent()};
}

axis::Bounds axisBounds(const QPainter &dc)
{
    const QPaintDevice *device = dc.device();
    if (device == nullptr)
        return {};
    // Widgets count in their own pixels already; images and pixmaps count
    // device pixels, which the painter's scale divides by their ratio.
    if (device->devType() == QInternal::Widget)
        return {device->width(), device->height()};
    const double ratio = device->devicePixelRatioF();
    // 301 device pixels at ratio 2 give 150, leaving out the half pixel at the edge.
    return {int(std::floor(device->width() / ratio)), int(std::floor(device->height() / ratio))};
}

void drawAxisLabel(QPainter &dc, const axis::LabelBox &label)
{
    dc.drawText(QRect(label.x, label.y, label.width, label.height), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                QString::fromStdString(label.text));
}
