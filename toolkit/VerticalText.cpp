/*
 * Splits the text into code points and draws them down a column that starts where axis::columnTop
 * puts it.
 */
#include "VerticalText.h"

#include "AxisLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

void sfVerticalText(QPainter &dc, int x, int top, int bottom, const QString &text)
{
    const QFontMetrics metrics = dc.fontMetrics();
    // UCS-4 keeps a surrogate pair together; UTF-16 units would spread it over two lines.
    const QList<uint> characters = text.toUcs4();
    const int lineHeight = metrics.height();
    int y = axis::columnTop(static_cast<int>(characters.size()), lineHeight, top, bottom);
    for (const uint c : characters) {
        const char32_t codePoint = c;
        const QString character = QString::fromUcs4(&codePoint, 1);
        // drawText takes the baseline, so the ascent is added to the line's top.
        dc.drawText(x - metrics.horizontalAdvance(character) / 2, y + metrics.ascent(), character);
        y += lineHeight;
    }
}
