// Placing short texts by an anchor point, as the monitor's scales do.
// Thread of the painter.
#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace osc {

enum class HAnchor { Left, Centre, Right };
enum class VAnchor { Top, Centre };

// Draws text in the painter's font and pen so that its left end, centre or
// right end lies at x and its top or vertical centre at y. Returns the
// pixels the text may have touched (its box and any glyph reaching out).
QRect putText(QPainter &dc, int x, int y, const QString &text, HAnchor h, VAnchor v);

// Width of text in the painter's font, pixels.
int textWidth(const QPainter &dc, const QString &text);

} // namespace osc
