// Dialog units: sizes of dialog templates measured in the dialog font, a
// quarter of its average character width across and an eighth of its
// height down. Any thread.
#pragma once

#include <QFontMetrics>
#include <QSize>

namespace orux {

// The size in pixels of dialogUnits in the font of metrics.
QSize dialogUnitsToPixels(QSize dialogUnits, const QFontMetrics &metrics);

} // namespace orux
