#include "toolkit/PlotTrace.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <vector>

int sfReduceTraceColumns(QPoint *points, int n)
{
    int out = 0;
    for (int first = 0; first < n;) {
        const int x = points[first].x();
        int end = first;
        int low = first;
        int high = first;
        for (; end < n && points[end].x() == x; ++end) {
            if (points[end].y() < points[low].y())
                low = end;
            if (points[end].y() > points[high].y())
                high = end;
        }
        // Within a column the strokes between the run's points are vertical,
        // so first, both extremes and last give the same span and the same
        // joins to the neighbouring columns.
        const int keep[] = {first, std::min(low, high), std::max(low, high), end - 1};
        QPoint kept[4];
        int count = 0;
        for (int k = 0; k < 4; ++k)
            if (k == 0 || keep[k] != keep[k - 1])
                kept[count++] = points[keep[k]];
        std::copy(kept, kept + count, points + out);
        out += count;
        first = end;
    }
    return out;
}

namespace {

// The device pixel of a logical point under a scale-and-translate transform.
QPoint devicePixel(const QTransform &toDevice, QPoint p)
{
    return QPoint(qRound(toDevice.m11() * p.x() + toDevice.dx()), qRound(toDevice.m22() * p.y() + toDevice.dy()));
}

// Points[0..n) in device pixels. Above a ratio of 1 neighbouring logical
// columns lie more than one device column apart, and a steep join between
// them, a straight line, would ink only part of the height in the columns
// between: a dense band would show stripes. So a steep join becomes a
// vertical stroke in each of those columns, as a trace drawn per device
// column would show it; a gentle one stays straight.
std::vector<QPoint> deviceTrace(const QPoint *points, int n, const QTransform &toDevice)
{
    std::vector<QPoint> out;
    out.reserve(std::size_t(n) * 2);
    for (int i = 0; i < n; ++i) {
        const QPoint at = devicePixel(toDevice, points[i]);
        if (i > 0 && points[i].x() == points[i - 1].x() + 1) {
            const QPoint from = out.back();
            const int a = from.y();
            const int b = at.y();
            if (std::abs(b - a) > at.x() - from.x())
                for (int x = from.x() + 1; x < at.x(); ++x) {
                    out.emplace_back(x, a);
                    out.emplace_back(x, b);
                    if (x + 1 < at.x())
                        out.emplace_back(x, a);
                }
        }
        out.push_back(at);
    }
    return out;
}

} // namespace

void sfDrawTrace(QPainter &dc, QPoint *points, int n, const QColor &colour)
{
    dc.setPen(QPen(colour, 0));
    const int kept = sfReduceTraceColumns(points, n);
    const QTransform toDevice = dc.deviceTransform();
    if (toDevice.type() != QTransform::TxScale) {
        dc.drawPolyline(points, kept);
        return;
    }
    const std::vector<QPoint> device = deviceTrace(points, kept, toDevice);
    // Drawn in device pixels: the world transform undoes the rest of the
    // painter's mapping (clipping stays where it was set).
    const QTransform world = dc.worldTransform();
    dc.setWorldTransform(toDevice.inverted() * world);
    dc.drawPolyline(device.data(), int(device.size()));
    dc.setWorldTransform(world);
}
