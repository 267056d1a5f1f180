// Dotted grid lines of plots.
#ifndef ORUX_TOOLKIT_DOTTED_LINE_H
#define ORUX_TOOLKIT_DOTTED_LINE_H

class QPainter;
class QPoint;

// Dots with the painter's pen from `from` towards `to` (a horizontal or
// vertical run, both ends included when they fall on the spacing), one every
// `spacing` pixels. Thread of the painter.
void drawDottedLine(QPainter &dc, const QPoint &from, const QPoint &to, int spacing);

#endif
