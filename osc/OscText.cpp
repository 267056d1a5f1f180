/*
 * Lays out single strings by anchor, measuring them with the font the painter holds at the call,
 * so the font must be set first.
 */
#include "osc/OscText.h"

#include <QFontMetrics>
#include <QPainter>

namespace osc {

QRect putText(QPainter &dc, int x, int y, const QString &text, HAnchor h, VAnchor v)
{
    const QFontMetrics metrics(dc.font());
    const int width = metrics.horizontalAdvance(text);
    // Integer halves: a 31-pixel text centred on 100 starts at 85.
    const int left = h == HAnchor::Left ? x : h == HAnchor::Centre ? x - width / 2 : x - width;
    const int top = v == VAnchor::Top ? y : y - metrics.height() / 2;
    const QRect box(left, top, width, metrics.height());
    dc.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    // Italic or kerned glyphs may reach past the advance.
    return box.united(metrics.boundingRect(text).translated(left, top + metrics.ascent()));
}

int textWidth(const QPainter &dc, const QString &text)
{
    return QFontMetrics(dc.font()).horizontalAdvance(text);
}

} // namespace osc
