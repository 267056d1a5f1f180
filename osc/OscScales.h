// The monitor's own scales, in the painter's pen and font: time axes below
// a panel, the percent axis of a waveform, the frequency axis of a spectrum
// and the level-bar scale. Numbers from OscAxes. Thread of the painter.
#pragma once

#include "osc/OscLayout.h"
#include "osc/OscWorking.h"

class QPainter;

namespace osc {

// Ticks 2 pixels below r and labels "%g<unit>" 5 pixels below, lo … hi.
void drawTimeAxis(QPainter &dc, const OscRect &r, double lo, double hi, const char *unit);
// Labels in percent of full scale left of r, -pmax at the bottom.
void drawAmplitudeAxis(QPainter &dc, const OscRect &r, int pmax);
// Fmin … Fmax below r in the scale FftXScale.
void drawFrequencyAxis(QPainter &dc, const OscRect &r, const OscWorking &w);
// Numbers left of bar L, "dBFS" at the top of both bars.
void drawLevelScale(QPainter &dc, const OscRect &barL, const OscRect &barR, double rmin);

} // namespace osc
