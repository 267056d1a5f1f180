/*
 * Paints one buffer's levels, XY figure, waveform, spectrum and sonagram column from the settings,
 * palette and tick in TraceContext. The XY, waveform and spectrum curves build their points in the
 * shared t.points array, so each must be drawn before the next is built. What has to last between
 * buffers lies with the caller, in BarState and the hold arrays. The sonagram instead keeps its
 * history in the image itself, scrolling the old pixels before it adds new ones.
 */
#include "osc/OscTraces.h"

#include "osc/OscSpectrumMath.h"
#include "osc/OscText.h"
#include "resources/osc/OscLook.h"
#include "resources/osc/OscTexts.h"
#include "toolkit/BlockLevel.h"
#include "toolkit/PlotTrace.h"
#include "toolkit/TextFormat.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace osc {

namespace {

QColor rgb(osc_look::Rgb c)
{
    return {c.r, c.g, c.b};
}

// Fills left … right - 1, top … bottom - 1 whichever way top and bottom lie.
void fillSpan(QPainter &dc, int left, int top, int right, int bottom, const QColor &colour)
{
    // QRect counts its second corner as inside, hence the - 1 on both; equal top and bottom fill
    // nothing.
    dc.fillRect(QRect(QPoint(left, std::min(top, bottom)), QPoint(right - 1, std::max(top, bottom) - 1)), colour);
}

QColor zoneColour(double level)
{
    if (level > osc_look::kRedFrom)
        return rgb(osc_look::kRed);
    return rgb(level > osc_look::kYellowFrom ? osc_look::kYellow : osc_look::kGreen);
}

} // namespace

void drawLevelBar(QPainter &dc, const TraceContext &t, const OscRect &bar, const OscRect &lamp, bool right,
                  const float *samples, double fs, BarState &state)
{
    const QColor base = t.palette.color(QPalette::Base);
    dc.fillRect(bar.left, bar.top, bar.width(), bar.height(), base);
    // A stored depth of 0 or less would divide by zero: such a bar stays empty.
    const double px = t.work.rmin > 0.0 ? -bar.height() / t.work.rmin : 0.0;
    const double peak = sfPeakAbs(samples, t.work.lfft);
    const double level = peakLevel(peak, fs);

    // px is negative, so a level below 0 dB moves y down from the top: 108 pixels for 36 dB make
    // px -3, and -12 dB lies 36 pixels down.
    const int y = bar.top + static_cast<int>(level * px);
    if (y < bar.bottom)
        fillSpan(dc, bar.left, y, bar.right - 1, bar.bottom, rgb(osc_look::kGreen));
    // Yellow and then red repaint the upper part of the green bar, from y down to their
    // thresholds, so the order of the three fills matters.
    if (level > osc_look::kYellowFrom)
        fillSpan(dc, bar.left, y, bar.right - 1, bar.top - static_cast<int>(-osc_look::kYellowFrom * px),
                 rgb(osc_look::kYellow));
    if (level > osc_look::kRedFrom)
        fillSpan(dc, bar.left, y, bar.right - 1, bar.top - static_cast<int>(-osc_look::kRedFrom * px),
                 rgb(osc_look::kRed));

    const double held = state.hold.update(level, t.now);
    const int yh = bar.top + static_cast<int>(held * px);
    // The marker is three pixels high and is left out once its foot would reach the bar's bottom.
    if (yh + 3 < bar.bottom)
        fillSpan(dc, bar.left, yh, bar.right, yh + 3, zoneColour(held));

    if (level > state.maximum)
        state.maximum = level;
    const QString readout = QString::fromStdString(formatC(right ? osc_text::kMaxRight : osc_text::kMaxLeft, state.maximum));
    dc.setPen(t.palette.color(QPalette::WindowText));
    const int x = right ? bar.left - textWidth(dc, readout) + 6 : bar.right + 6;
    state.readout.draw(dc, x, bar.bottom, readout, HAnchor::Left, VAnchor::Centre, t.palette.color(QPalette::Window));

    // The overload test takes the raw peak, not the dB level. The lamp is painted on a change
    // alone, so between changes the image must keep its pixels.
    const LampChange change = state.lamp.update(isOverload(peak, t.work.bps), t.now);
    if (change != LampChange::None) {
        dc.setBrush(change == LampChange::Lit ? rgb(osc_look::kRed) : base);
        dc.drawEllipse(lamp.left, lamp.top, lamp.width(), lamp.height());
        dc.setBrush(Qt::NoBrush);
    }
}

void drawXY(QPainter &dc, const TraceContext &t, const OscRect &xy, const float *left, const float *right)
{
    // Cosmetic: a scaled pen would cost many times more at a device-pixel ratio of 2.
    dc.setPen(QPen(t.palette.color(QPalette::WindowText), 0));
    dc.setBrush(t.palette.color(QPalette::Base));
    dc.drawEllipse(xy.left, xy.top, xy.width(), xy.height());
    dc.setBrush(Qt::NoBrush);
    // Scaled so that both channels at full scale meet the circle: a width of 200 and 2 bytes put
    // 32768 at 70.7 pixels on each axis, which is 100, the radius, along the diagonal.
    const double k = xy.width() * std::sqrt(2.0) / std::ldexp(1.0, 8 * t.work.bps + 1);
    const double cx = xy.left + xy.width() / 2;
    const double cy = xy.top + xy.height() / 2;
    // Both signs are flipped, which turns the figure by half a turn: equal channels still slope
    // from lower left to upper right.
    for (int i = 0; i < t.work.lfft; ++i)
        t.points[i] = QPoint(static_cast<int>(cx - right[i] * k), static_cast<int>(cy + left[i] * k));
    dc.drawPolyline(t.points, t.work.lfft);
}

void drawWaveform(QPainter &dc, const TraceContext &t, const OscRect &panel, const float *samples)
{
    dc.fillRect(panel.left, panel.top, panel.width(), panel.height(), t.palette.color(QPalette::Base));
    // The sample value at the panel's edge: 2 bytes and pmax 50 give 32768 × 0.5 = 16384. Samples
    // beyond it are held at the edge rows.
    const double a = std::ldexp(1.0, 8 * t.work.bps - 1) * t.work.pmax * 0.01;
    const double perFrame = static_cast<double>(panel.width() - 1) / t.work.lfft;
    const double perValue = panel.height() / (2.0 * a);
    const int lowest = panel.bottom - 1;
    for (int i = 0; i < t.work.lfft; ++i) {
        const double v = samples[i];
        const int x = static_cast<int>(std::lround(i * perFrame + panel.left));
        const int y = v < -a ? lowest : v > a ? panel.top : static_cast<int>(std::lround(lowest - (v + a) * perValue));
        t.points[i] = QPoint(x, y);
    }
    sfDrawTrace(dc, t.points, t.work.lfft, t.palette.color(QPalette::WindowText));
}

void drawSpectrum(QPainter &dc, const TraceContext &t, const OscRect &panel, const float *a, float *hold,
                  std::uint32_t *holdTicks, int meanFrames, const QColor &peakColour)
{
    dc.fillRect(panel.left, panel.top, panel.width(), panel.height(), t.palette.color(QPalette::Base));
    const OscWorking &w = t.work;
    const int c = drawnBins(w.lfft, w.fmax, w.sr);
    if (c <= 0)
        return;
    // The offsets count from the panel's left edge, so one table can serve panels at different
    // places.
    const auto curve = [&](const float *values, const QColor &colour) {
        for (int i = 0; i < c; ++i)
            t.points[i] =
                QPoint(panel.left + t.binOffsets[i], levelY(values[i], w.fl, w.fl + w.ra, panel.top, panel.bottom));
        sfDrawTrace(dc, t.points, c, colour);
    };
    curve(a, t.palette.color(QPalette::WindowText));
    const auto mode = static_cast<PeakHold>(w.fftPeakHold);
    if (mode == PeakHold::None)
        return;
    // Updated before the hold curve is drawn, so that curve already includes this buffer; bins
    // from c up keep their old holds.
    updatePeakHold(mode, hold, holdTicks, a, c, t.now, meanFrames);
    curve(hold, peakColour);
}

void drawSonagramColumn(QImage &image, QImage &column, const TraceContext &t, const OscRect &panel, const float *a,
                        const QRgb *greys, int columns)
{
    // The device pixels wholly inside the panel.
    const double ratio = image.devicePixelRatio();
    const auto left = static_cast<int>(std::ceil(panel.left * ratio));
    const auto top = static_cast<int>(std::ceil(panel.top * ratio));
    const auto right = static_cast<int>(std::floor(panel.right * ratio));
    const auto bottom = static_cast<int>(std::floor(panel.bottom * ratio));
    // A shift wider than the strip is cut to its width. A panel reaching outside the image is
    // refused, since the raw row writes below have no bounds check.
    columns = std::min(columns, right - left);
    if (columns <= 0 || left < 0 || top < 0 || right > image.width() || bottom > image.height())
        return;
    const int moved = right - left - columns;
    for (int y = top; y < bottom; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Source and target overlap, hence memmove: a strip of 300 pixels shifted by 2 moves 298.
        std::memmove(row + left + columns, row + left, static_cast<std::size_t>(moved) * sizeof(QRgb));
    }
    const OscWorking &w = t.work;
    const int c = drawnBins(w.lfft, w.fmax, w.sr);
    const int h = bottom - top;
    if (c <= 0 || h <= 0)
        return;
    const QRgb background = t.palette.color(QPalette::Base).rgb();
    // Bin 0 goes to row c - 1, which puts the low frequencies at the bottom.
    for (int i = 0; i < c; ++i) {
        const int grey = greyIndex(a[i], w.fl, w.ra);
        *reinterpret_cast<QRgb *>(column.scanLine(c - 1 - i)) = grey < 0 ? background : greys[grey];
    }
    // Stretched onto the panel's height the way a black-on-white stretch
    // does it: rows that fall together are ANDed, so a narrow dark line
    // among many bins survives the shrinking.
    for (int y = 0; y < h; ++y) {
        // With 1000 bins on 400 rows, row 1 covers column rows 2 to 4. With fewer bins than rows,
        // the max below still gives each row one to read. The 64-bit product cannot overflow.
        const int first = static_cast<int>(static_cast<long long>(y) * c / h);
        const int end = std::max(first + 1, static_cast<int>(static_cast<long long>(y + 1) * c / h));
        QRgb pixel = 0xffffffffu;
        for (int r = first; r < end; ++r)
            pixel &= *reinterpret_cast<const QRgb *>(column.constScanLine(r));
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(top + y)) + left;
        std::fill(row, row + columns, pixel);
    }
}

} // namespace osc
