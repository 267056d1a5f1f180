#include "FftCurves.h"

#include "toolkit/PainterSave.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/PlotTrace.h"

#include <QPainter>
#include <QPen>

#include <vector>

namespace {

void drawCurve(QPainter &painter, const QRect &area, const float *values, SfBinSpan bins, SfLevelWindow levels)
{
    const int n = bins.last - bins.first;
    if (!values || n < 1)
        return;
    std::vector<QPoint> line(static_cast<std::size_t>(n));
    sfPolylinePoints(line.data(), values + bins.first, n, area.left(), area.top(), area.left() + area.width(),
                     area.top() + area.height(), levels.low, levels.high);
    // A wide printer pen's joins depend on every point; a cosmetic screen
    // pen's pixels do not, and the screen shows one column per few bins.
    if (painter.pen().isCosmetic())
        sfDrawTrace(painter, line.data(), n, painter.pen().color());
    else
        painter.drawPolyline(line.data(), n);
}

} // namespace

void drawSpectrumCurves(QPainter &painter, const QRect &area, const float *spectrum, const float *smoothed,
                        SfBinSpan bins, SfLevelWindow levels, int penWidth)
{
    PainterSave saved(painter);
    painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine));
    drawCurve(painter, area, spectrum, bins, levels);
    painter.setPen(QPen(Qt::red, penWidth, Qt::SolidLine));
    drawCurve(painter, area, smoothed, bins, levels);
}
