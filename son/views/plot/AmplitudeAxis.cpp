/*
 * Paints the amplitude axis in two passes: amplitudeAxisLabels works out the boxes from font
 * metrics and bounds, then this code draws the zero line, the labels and their ticks.
 */
#include "AmplitudeAxis.h"

#include "AmplitudeSteps.h"
#include "resources/son/WaveTexts.h"
#include "toolkit/AxisFont.h"
#include "toolkit/PainterSave.h"

#include <QPainter>
#include <QRect>

using namespace son_wave;

void drawAmplitudeAxis(QPainter &painter, const QRect &plot, double maximumPercent)
{
    PainterSave saved(painter);
    useAxisStyle(painter);
    const std::vector<axis::LabelBox> labels = amplitudeAxisLabels(
        plot.left(), plot.top(), plot.bottom(), maximumPercent, axisTextMeasure(painter.fontMetrics()),
        axisBounds(painter));
    const int zero = amplitudeZeroRow(plot.top(), plot.bottom());
    painter.drawLine(plot.left(), zero, plot.right(), zero);
    // The first box is the zero label, present even without steps; it gets no tick.
    drawAxisLabel(painter, labels.front());
    for (auto label = labels.begin() + 1; label != labels.end(); ++label) {
        drawAxisLabel(painter, *label);
        painter.drawLine(plot.left() - kTickLength, label->anchor, plot.left(), label->anchor);
    }
}
