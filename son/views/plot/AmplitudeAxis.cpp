#include "AmplitudeAxis.h"

#include "AmplitudeSteps.h"
#include "resources/son/WaveTexts.h"
#include "toolkit/PainterSave.h"
#include "toolkit/TextFormat.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QRect>

#include <string>

using namespace son_wave;

namespace {

// A label right-aligned kLabelGap pixels left of the plot, centred on y.
void drawLabel(QPainter &painter, const QRect &plot, int y, const std::string &text, int textHeight)
{
    const QRect box(0, y - textHeight / 2, plot.left() - kLabelGap, textHeight);
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(text));
}

// A labelled value with its tick left of the plot.
void drawStep(QPainter &painter, const QRect &plot, int y, double value, int textHeight)
{
    drawLabel(painter, plot, y, formatC(kStepLabelFormat, value), textHeight);
    painter.drawLine(plot.left() - kTickLength, y, plot.left(), y);
}

} // namespace

void drawAmplitudeAxis(QPainter &painter, const QRect &plot, double maximumPercent)
{
    PainterSave saved(painter);
    painter.setFont(QApplication::font());
    painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    painter.setBackgroundMode(Qt::TransparentMode);
    const int height = plot.bottom() - plot.top();
    const int zero = plot.top() + height / 2;
    const int textHeight = QFontMetrics(painter.font()).height();

    painter.drawLine(plot.left(), zero, plot.right(), zero);
    drawLabel(painter, plot, zero, kZeroLabel, textHeight);
    for (const AmplitudeLabel &label : amplitudeLabels(maximumPercent, height, textHeight)) {
        drawStep(painter, plot, zero - label.offset, label.value, textHeight);
        drawStep(painter, plot, zero + label.offset, -label.value, textHeight);
    }
}
