#include "osc/OscText.h"

#include <QFontMetrics>
#include <QPainter>

namespace osc {

void putText(QPainter &dc, int x, int y, const QString &text, HAnchor h, VAnchor v)
{
    const QFontMetrics metrics(dc.font());
    const int width = metrics.horizontalAdvance(text);
    const int left = h == HAnchor::Left ? x : h == HAnchor::Centre ? x - width / 2 : x - width;
    const int top = v == VAnchor::Top ? y : y - metrics.height() / 2;
    dc.drawText(QRect(left, top, width, metrics.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

int textWidth(const QPainter &dc, const QString &text)
{
    return QFontMetrics(dc.font()).horizontalAdvance(text);
}

} // namespace osc
