#include "osc/OscFrame.h"

#include "osc/OscAxes.h"
#include "osc/OscScales.h"
#include "osc/OscText.h"
#include "resources/osc/OscTexts.h"
#include "toolkit/ScreenAxes.h"
#include "toolkit/TextFormat.h"

#include <QPainter>
#include <QPalette>

namespace osc {

namespace {

QRect qrect(const OscRect &r)
{
    return {r.left, r.top, r.width(), r.height()};
}

// Dark shadow above and left, white below and right, one pixel outside r.
void sunkenBorder(QPainter &dc, const OscRect &r, const QPalette &palette)
{
    dc.setPen(palette.color(QPalette::Shadow));
    dc.drawLine(r.left - 1, r.top - 1, r.right, r.top - 1);
    dc.drawLine(r.left - 1, r.top - 1, r.left - 1, r.bottom);
    dc.setPen(Qt::white);
    dc.drawLine(r.left - 1, r.bottom, r.right, r.bottom);
    dc.drawLine(r.right, r.top - 1, r.right, r.bottom);
}

void xyCross(QPainter &dc, const OscRect &xy)
{
    const int cx = xy.left + xy.width() / 2;
    const int cy = xy.top + xy.width() / 2;
    dc.drawLine(cx, xy.top - 5, cx, xy.bottom + 5);
    putText(dc, cx, xy.top - 5 - dc.fontMetrics().height(), osc_text::kLeft, HAnchor::Centre, VAnchor::Top);
    dc.drawLine(xy.left - 5, cy, xy.right + 5, cy);
    putText(dc, xy.right + 5, cy, osc_text::kRight, HAnchor::Left, VAnchor::Centre);
}

// The unit text with its right end 6 pixels left of the panel and its
// centre 4 pixels above the panel's bottom, and below it the labels of the
// axis lo … hi along the panel's left edge that do not run into it.
void axisWithUnit(QPainter &dc, const OscRect &r, double lo, double hi, const char *format, const char *unit)
{
    const QRect unitBox = putText(dc, r.left - 6, r.bottom - 4, unit, HAnchor::Right, VAnchor::Centre);
    sfAxisV(dc, r.left, r.top, r.right, r.bottom, lo, hi, format, false, unitBox.top());
}

} // namespace

void drawOscFrame(QPainter &dc, const QRect &client, const OscPanels &p, const OscWorking &w,
                  const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    dc.fillRect(client, palette.color(QPalette::Window));
    for (const OscRect *r : {&p.waveL, &p.waveR, &p.specL, &p.specR, &p.barL, &p.barR, &p.sonL, &p.sonR})
        dc.fillRect(qrect(*r), base);

    dc.setBackground(palette.color(QPalette::Window));
    dc.setBackgroundMode(Qt::OpaqueMode);
    dc.setPen(palette.color(QPalette::WindowText));
    xyCross(dc, p.xy);
    dc.setBrush(base);
    for (const OscRect *r : {&p.xy, &p.clipL, &p.clipR})
        dc.drawEllipse(qrect(*r));
    dc.setBrush(Qt::NoBrush);

    for (const OscRect *r : {&p.waveL, &p.waveR, &p.specL, &p.specR, &p.barL, &p.barR, &p.sonL, &p.sonR})
        sunkenBorder(dc, *r, palette);

    dc.setPen(palette.color(QPalette::WindowText));
    dc.setBackgroundMode(Qt::TransparentMode);
    const double waveSeconds = static_cast<double>(w.lfft) / w.sr;
    const double sonSeconds = static_cast<double>(p.sonL.width()) * w.pictures * w.lfft / w.sr;
    for (const OscRect *r : {&p.waveL, &p.waveR}) {
        drawTimeAxis(dc, *r, 0.0, waveSeconds, osc_text::kSeconds);
        drawAmplitudeAxis(dc, *r, w.pmax);
    }
    for (const OscRect *r : {&p.specL, &p.specR}) {
        drawFrequencyAxis(dc, *r, w);
        axisWithUnit(dc, *r, w.fl, w.fl + w.ra, osc_text::kDbAxis, osc_text::kDb);
    }
    for (const OscRect *r : {&p.sonL, &p.sonR}) {
        drawTimeAxis(dc, *r, 0.0, sonSeconds, osc_text::kSeconds);
        axisWithUnit(dc, *r, 0.0, w.fmax * 0.001, osc_text::kKhzAxis, osc_text::kKhz);
        // The vertical axis's ticks start on the strip's first column; the
        // scroll would carry them through the strip as a dotted line.
        dc.fillRect(qrect(*r), base);
    }
    drawLevelScale(dc, p.barL, p.barR, w.rmin);
}

} // namespace osc
