// Minor-tick rulers along plot edges.
#ifndef ORUX_TOOLKIT_TICK_RULERS_H
#define ORUX_TOOLKIT_TICK_RULERS_H

class QPainter;

// Minor ticks of a horizontal axis mapping min..max onto left..right: one
// every step/10 from first up and down within min..max, drawn with the
// painter's pen from y downwards, 6 pixels for every fifth (counted from
// first) and 3 for the others. Nothing when step is not positive. Thread of
// the painter.
void sfTickRulerH(QPainter &dc, int left, int right, int y, double first, double step,
                  double min, double max);

// The same for a vertical axis mapping min..max onto bottom-1..top: one every
// step/5, drawn from x to the left, 7 and 4 pixels long.
void sfTickRulerV(QPainter &dc, int x, int top, int bottom, double first, double step,
                  double min, double max);

#endif
