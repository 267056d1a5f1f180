// A text readout of the live displays (a maximum level, the pitch, the lost
// frames) that is redrawn with every buffer. Its new text may be narrower or
// sit elsewhere than the last one, so the whole area the last text covered
// is cleared first: no character of an older reading stays beside the new
// one. Thread of the painter.
#pragma once

#include "osc/OscText.h"

#include <QRect>

class QColor;

namespace osc {

class OscReadout {
public:
    // Clears the last text's area to background, then draws text anchored
    // as putText does on that background (an empty text only clears).
    void draw(QPainter &dc, int x, int y, const QString &text, HAnchor h, VAnchor v, const QColor &background);
    // The picture under the readout was drawn anew (a new frame): nothing to clear.
    void forget() { m_area = QRect(); }

private:
    QRect m_area;
};

} // namespace osc
