// Plot background, value curves and inverting cursor lines.
#ifndef ORUX_TOOLKIT_PLOT_MARKERS_H
#define ORUX_TOOLKIT_PLOT_MARKERS_H

class QPainter;
class QPoint;
class QRect;

// Fills `window` (the client area) with the palette's Window colour and
// `plot` with its Base colour, and frames `plot` inside its edge in the
// WindowText colour. GUI thread (reads the application palette).
void sfPlotBackground(const QRect &window, QPainter &dc, const QRect &plot);

// Fills points[0..n) (caller-owned) for a polyline through v[0..n):
// x_i = left + i (right - left)/n, y_i = bottom - (v[i] - vmin)(bottom -
// top)/(vmax - vmin), rounded to whole pixels. When vmax equals vmin, or for a
// NaN value, the point lies on bottom; coordinates are clamped to +-2^20, so
// infinite values (empty dB bins) stay far off without overflow. Any thread.
void sfPolylinePoints(QPoint *points, const float *v, int n, int left, int top, int right,
                      int bottom, double vmin, double vmax);

// Inverts the pixels of the vertical line at x from y1 up to, not including,
// y2 (either order), so that drawing it twice restores the picture. Needs a
// raster (QImage- or widget-backed) painter. Thread of the painter.
void sfXorLine(QPainter &dc, int x, int y1, int y2);

#endif
