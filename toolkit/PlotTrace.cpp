#include "toolkit/PlotTrace.h"

#include "toolkit/TraceColumns.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QTransform>

#include <algorithm>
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

void sfDrawTrace(QPainter &dc, QPoint *points, int n, const QColor &colour)
{
    dc.setPen(QPen(colour, 0));
    const int kept = sfReduceTraceColumns(points, n);
    const QTransform toDevice = dc.deviceTransform();
    if (toDevice.type() != QTransform::TxScale) {
        dc.drawPolyline(points, kept);
        return;
    }
    const std::vector<QRect> columns = sfTraceColumns(points, kept, toDevice);
    // Filled in device pixels: the world transform undoes the rest of the
    // painter's mapping (clipping stays where it was set).
    const QTransform world = dc.worldTransform();
    const QBrush brush = dc.brush();
    dc.setWorldTransform(toDevice.inverted() * world);
    dc.setPen(Qt::NoPen);
    dc.setBrush(colour);
    dc.drawRects(columns.data(), int(columns.size()));
    dc.setBrush(brush);
    dc.setPen(QPen(colour, 0));
    dc.setWorldTransform(world);
}
