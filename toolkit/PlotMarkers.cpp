/*
 * Paints a plot's background, maps a value array to pixel points and inverts cursor lines. The two
 * painting functions restore the painter's state when they return; the point mapping needs no
 * painter.
 */
#include "PlotMarkers.h"

#include "PainterSave.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Far beyond any device yet small enough for the painter's fixed-point
// coordinates.
constexpr double kFarPixels = 1048576.0;

int roundedPixel(double p)
{
    // Clamps before rounding because lround has no defined result for infinity. NaN would pass the
    // clamp, so sfPolylinePoints replaces it first.
    return static_cast<int>(std::lround(std::clamp(p, -kFarPixels, kFarPixels)));
}

} // namespace

void sfPlotBackground(const QRect &window, QPainter &dc, const QRect &plot)
{
    const QPalette palette = QGuiApplication::palette();
    dc.fillRect(window, palette.color(QPalette::Window));
    dc.fillRect(plot, palette.color(QPalette::Base));
    const PainterSave saved(dc);
    dc.setPen(QPen(palette.color(QPalette::WindowText), 0));
    dc.setBrush(Qt::NoBrush);
    // A stroked rectangle reaches one pixel past its size, hence the 1 taken off.
    dc.drawRect(plot.adjusted(0, 0, -1, -1));
}

void sfPolylinePoints(QPoint *points, const float *v, int n, int left, int top, int right,
                      int bottom, double vmin, double vmax)
{
    if (points == nullptr || v == nullptr || n < 1)
        return;
    const double range = vmax - vmin;
    for (int i = 0; i < n; ++i) {
        const double x = left + static_cast<double>(i) * (right - left) / n;
        // With top 0, bottom 100 and values from -100 to 0, -25 rises 75 pixels and lands on y =
        // 25.
        double rise = range != 0.0 ? (v[i] - vmin) * (bottom - top) / range : 0.0;
        if (std::isnan(rise))
            rise = 0.0;
        points[i] = QPoint(roundedPixel(x), roundedPixel(bottom - rise));
    }
}

void sfXorLine(QPainter &dc, int x, int y1, int y2)
{
    if (y1 == y2)
        return;
    const PainterSave saved(dc);
    dc.setCompositionMode(QPainter::RasterOp_NotDestination);
    dc.fillRect(QRect(x, std::min(y1, y2), 1, std::abs(y2 - y1)), Qt::black);
}
