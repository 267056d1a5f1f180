/*
 * Paints the head window in two layers. paintHeadOverview fills the background and draws the axis,
 * the label and the channel strips; paintHeadMarks then inverts pixels that are already there, so
 * it has to run after it. Both take their geometry from the same HeadPlot.
 */
#include "HeadPainter.h"

#include "resources/son/HeadTexts.h"
#include "toolkit/AxisFont.h"
#include "toolkit/PainterSave.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/PlotTrace.h"
#include "toolkit/ScreenAxes.h"
#include "toolkit/VerticalText.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>

#include <vector>

using namespace son_head;

namespace {

// The background comes first, so a channel without values still shows an empty strip.
void drawStrip(QPainter &painter, const QRect &strip, const float *values, int count, const HeadOverview &overview)
{
    sfPlotBackground(strip, painter, strip);
    if (!values || count < 1)
        return;
    std::vector<QPoint> points(static_cast<std::size_t>(count));
    sfPolylinePoints(points.data(), values, count, strip.left(), strip.top(), strip.left() + strip.width(),
                     strip.top() + strip.height() - 1, overview.minimum(), overview.maximum());
    const PainterSave saved(painter);
    sfDrawTrace(painter, points.data(), count, QGuiApplication::palette().color(QPalette::WindowText));
}

} // namespace

void paintHeadOverview(QPainter &painter, const QRect &client, const HeadPlot &plot, const HeadOverview &overview,
                       double seconds)
{
    const QPalette palette = QGuiApplication::palette();
    painter.fillRect(client, palette.color(QPalette::Window));
    sfAxisH(painter, plot.left(), plot.top(), plot.right(), plot.bottom(), 0.0, seconds, kTimeUnit, false, false);
    {
        const PainterSave saved(painter);
        useAxisStyle(painter);
        sfVerticalText(painter, plot.left() / 2, plot.top(), plot.bottom(),
                       QString::fromUtf8(overview.waveform() ? kWaveLabel : kRmsLabel));
    }
    for (int c = 0; c < plot.channels(); ++c) {
        // A QRect built from two corners includes both, hence the -1 on the plot's exclusive right
        // and bottom edges.
        const QRect strip(QPoint(plot.left(), plot.stripTop(c)), QPoint(plot.right() - 1, plot.stripBottom(c) - 1));
        drawStrip(painter, strip, overview.curve(c), overview.count(), overview);
    }
}

void paintHeadMarks(QPainter &painter, const HeadPlot &plot, const HeadState &state)
{
    if (plot.channels() > 0 && state.edges.right > state.edges.left) {
        const PainterSave saved(painter);
        // This mode inverts the destination and ignores the source, so the black below has no
        // effect on the result. Painting the band a second time over the same picture would make
        // it vanish.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(QRect(QPoint(state.edges.left, plot.bandTop(state.chan)),
                               QPoint(state.edges.right - 1, plot.bandBottom(state.chan) - 1)),
                         Qt::black);
    }
    // A cursor on the plot's left edge, as after Home, shows no line.
    if (state.curX > plot.left())
        sfXorLine(painter, state.curX, plot.top() + 1, plot.bottom() - 1);
}
