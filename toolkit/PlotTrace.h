// Value traces on screen: a polyline reduced to what its pixel columns can
// show, stroked with a cosmetic pen, so that a repaint costs the same at
// every screen scale factor.
#ifndef ORUX_TOOLKIT_PLOT_TRACE_H
#define ORUX_TOOLKIT_PLOT_TRACE_H

class QColor;
class QPainter;
class QPoint;

// Reduces points[0..n) (caller-owned, in place) so that each run of
// consecutive points with the same x keeps at most four: its first point,
// its lowest and highest (in the order they came) and its last. Stroked
// with a 1-pixel pen the result covers exactly the pixels the whole run
// covered. Returns the new count (0 for n <= 0). Any thread.
int sfReduceTraceColumns(QPoint *points, int n);

// Reduces points[0..n) as above (so it changes them) and strokes them with
// a cosmetic (width 0) pen of colour: one device pixel wide at any scale.
// Where the painter maps a logical pixel onto several device columns, a
// steep join between neighbouring columns is stroked vertically through
// the device columns between them, so a dense trace stays a solid band.
// Leaves the painter's pen set. Thread of the painter.
void sfDrawTrace(QPainter &dc, QPoint *points, int n, const QColor &colour);

#endif
