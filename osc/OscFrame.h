// The monitor's static frame: backgrounds, the XY cross and circle, the
// clip lamps, sunken borders and every scale. Drawn at every repaint, before
// any live trace. Thread of the painter.
#pragma once

#include "osc/OscLayout.h"
#include "osc/OscWorking.h"

class QPainter;
class QPalette;
class QRect;

namespace osc {

// Paints the frame of the panels p over the client area in the painter's
// font: menu background Window, window background Base, text WindowText,
// dark shadow Shadow of palette.
void drawOscFrame(QPainter &dc, const QRect &client, const OscPanels &p, const OscWorking &w,
                  const QPalette &palette);

} // namespace osc
