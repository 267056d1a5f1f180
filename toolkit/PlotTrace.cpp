#include "toolkit/PlotTrace.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPoint>

#include <algorithm>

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
    dc.drawPolyline(points, sfReduceTraceColumns(points, n));
}
