// The live traces of one buffer, drawn over the static frame into the
// view's off-screen image. Each draws only inside its panel and allocates
// nothing: the point list comes from the start. Thread of the painter.
#pragma once

#include "osc/OscLayout.h"
#include "osc/OscLevel.h"
#include "osc/OscReadout.h"
#include "osc/OscWorking.h"

#include <QPoint>
#include <QRgb>

#include <cstdint>

class QImage;
class QPainter;
class QColor;
class QPalette;

namespace osc {

// What one level bar keeps between buffers.
struct BarState {
    LevelHold hold;
    ClipLamp lamp;
    double maximum = 0.0; // highest level since the start, dB
    OscReadout readout;   // the maximum's text
};

// The buffer's shared inputs of every trace.
struct TraceContext {
    const OscWorking &work;
    const QPalette &palette;
    std::uint32_t now;      // the handler's start tick, ms
    QPoint *points;         // Lfft scratch points
    const int *binOffsets;  // x of each drawn spectrum bin from the panel's left edge
};

// Level bar of one channel's samples, its hold marker, maximum readout
// (left of bar R when right is set) and clip lamp; fs is the full scale.
void drawLevelBar(QPainter &dc, const TraceContext &t, const OscRect &bar, const OscRect &lamp, bool right,
                  const float *samples, double fs, BarState &state);
// Channel 2 across against channel 1 up, inside the XY circle.
void drawXY(QPainter &dc, const TraceContext &t, const OscRect &xy, const float *left, const float *right);
void drawWaveform(QPainter &dc, const TraceContext &t, const OscRect &panel, const float *samples);
// dB values a of a channel and, with peak hold on, its hold values and
// ticks, updated first, drawn in peakColour; meanFrames counts the frames
// of the Mean hold.
void drawSpectrum(QPainter &dc, const TraceContext &t, const OscRect &panel, const float *a, float *hold,
                  std::uint32_t *holdTicks, int meanFrames, const QColor &peakColour);
// Scrolls the sonagram strip of image (RGB32, not shared; panel in its
// logical pixels) columns device pixels right and paints the newest column
// of a into the columns it freed at the left edge, through column (1 × Lfft,
// RGB32). Works on the image's device pixels, so that a strip at a
// device-pixel ratio of 2 costs no scaling.
void drawSonagramColumn(QImage &image, QImage &column, const TraceContext &t, const OscRect &panel, const float *a,
                        const QRgb *greys, int columns);

} // namespace osc
