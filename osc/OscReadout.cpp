/*
 * Draws a changing text and remembers the box it covered for the next clearing.
 */
#include "osc/OscReadout.h"

#include <QColor>
#include <QPainter>

namespace osc {

void OscReadout::draw(QPainter &dc, int x, int y, const QString &text, HAnchor h, VAnchor v,
                      const QColor &background)
{
    if (!m_area.isNull())
        dc.fillRect(m_area, background);
    // Reset before the early return, so an empty text leaves nothing to clear.
    m_area = QRect();
    if (text.isEmpty())
        return;
    dc.setBackground(background);
    dc.setBackgroundMode(Qt::OpaqueMode);
    m_area = putText(dc, x, y, text, h, v);
}

} // namespace osc
