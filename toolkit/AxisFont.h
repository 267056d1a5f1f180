// The one font of every axis label on screen, and the Qt side of the label
// layouts: measuring texts in that font and drawing the boxes. Every view's
// and pane's axes go through here so that all axes of a window read alike.
// GUI thread (reads the application font).
#ifndef ORUX_TOOLKIT_AXIS_FONT_H
#define ORUX_TOOLKIT_AXIS_FONT_H

#include "AxisLabels.h"

#include <QFont>

class QFontMetrics;
class QPainter;

// The application's font at the largest pixel size, not above its own,
// whose line fits the 15-pixel band below a plot and whose amplitude label
// "-88.8" fits the 22 pixels left of a plot's 6-pixel label gap; never below
// 6 pixels. Sizes are device-independent, so the fit holds at any scale.
QFont sfAxisFont();

// Sets sfAxisFont, the palette's WindowText colour and a transparent text
// background on dc, for the labels and ticks of an axis.
void useAxisStyle(QPainter &dc);

// Widths and line height of texts in the metrics' font, for axis::labelsH,
// axis::labelsV and the other label layouts.
axis::TextMeasure axisTextMeasure(const QFontMetrics &metrics);

// The device dc paints on, in its own (device-independent) pixels: the
// widget, image or pixmap that labels must stay inside.
axis::Bounds axisBounds(const QPainter &dc);

// Draws a label's text left-aligned and vertically centred in its box with
// dc's font and pen.
void drawAxisLabel(QPainter &dc, const axis::LabelBox &label);

#endif
