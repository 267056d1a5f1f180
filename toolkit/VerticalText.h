// Axis titles written downwards, one character per line.
#ifndef ORUX_TOOLKIT_VERTICAL_TEXT_H
#define ORUX_TOOLKIT_VERTICAL_TEXT_H

class QPainter;
class QString;

// Draws each character of text on its own line, centred on x, the lines one
// font line height apart and the column centred between top and bottom
// (device pixels). Uses the painter's current font and pen. Thread of the
// painter.
void sfVerticalText(QPainter &dc, int x, int top, int bottom, const QString &text);

#endif
