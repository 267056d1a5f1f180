/*
 * Draws separate points by walking a unit step from the start towards the end.
 */
#include "DottedLine.h"

#include <QPainter>
#include <QPoint>

#include <algorithm>
#include <cstdlib>

void drawDottedLine(QPainter &dc, const QPoint &from, const QPoint &to, int spacing)
{
    if (spacing < 1)
        return;
    const int dx = to.x() > from.x() ? 1 : (to.x() < from.x() ? -1 : 0);
    const int dy = to.y() > from.y() ? 1 : (to.y() < from.y() ? -1 : 0);
    const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    // From x 0 to 10 at spacing 4, dots fall at 0, 4 and 8.
    for (int d = 0; d <= length; d += spacing)
        dc.drawPoint(from.x() + d * dx, from.y() + d * dy);
}
