// The spectrum and its smoothed curve as polylines over a rectangle, on
// screen and on paper. Thread of the painter.
#pragma once

#include "LevelWindow.h"

class QPainter;
class QRect;

// The shown bins of spectrum in black and, when smoothed is not null, of
// smoothed in red, penWidth pixels wide (0: one device pixel at any screen
// scale, the screen's choice), scaled into levels from the bottom of area
// to its top. Both buffers are caller-owned.
void drawSpectrumCurves(QPainter &painter, const QRect &area, const float *spectrum, const float *smoothed,
                        SfBinSpan bins, SfLevelWindow levels, int penWidth);
