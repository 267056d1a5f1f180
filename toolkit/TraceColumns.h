// A one-pixel trace as the screen's own pixels show it: one vertical run
// per device column, so that a repaint above scale 1 writes whole runs
// instead of stroking pixel by pixel. Pure computation; any thread.
#ifndef ORUX_TOOLKIT_TRACE_COLUMNS_H
#define ORUX_TOOLKIT_TRACE_COLUMNS_H

#include <QRect>

#include <vector>

class QPoint;
class QTransform;

// The device pixels of the polyline through points[0..n) (logical
// coordinates, caller-owned), mapped by toDevice (a scale and translation
// only), as rectangles that together cover exactly those pixels. Each
// segment is rasterised as a one-pixel line: one pixel per column where it
// is gentle, one per row where it is steep. The device columns between neighbouring logical
// columns get the left one's run, and a steep segment between them inks its
// whole height in each of them: the data has no finer columns, and a dense
// band stays solid, not striped.
std::vector<QRect> sfTraceColumns(const QPoint *points, int n, const QTransform &toDevice);

#endif
