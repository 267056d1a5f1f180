// Which bins a spectrum view shows and the level range it shows them in,
// worked out at every repaint. Pure functions on the view's spectrum and its
// parameter copy; no Qt.
#pragma once

#include "SfSpecParams.h"

// Bins first .. last - 1 are shown.
struct SfBinSpan {
    int first = 0;
    int last = 0;
};

// For a spectrum of Lfft / 2 bins at sampling rate sr: with autoFrequency
// Fmin = 0 and Fmax = sr / 2 first. Then Fmin and Fmax are kept inside
// 0 .. sr / 2 with Fmax at least one bin (sr / Lfft) above Fmin, written back
// (so a derived band of zero width or with Fmax <= Fmin shows one bin), and
// first = truncate(Fmin / (sr / Lfft)), last = truncate(Fmax / (sr / Lfft)),
// with 0 <= first < last <= Lfft / 2. Lfft must be at least 2, sr at least 1.
SfBinSpan sfShownBins(SfSpecParams &p, int sr, bool autoFrequency);

struct SfLevelWindow {
    double low = 0.0; // level at the bottom of the plot
    double high = 0.0; // level at the top; always above low
};

// Smallest and largest value of v[0..n) above the silence level
// son_analysis::kSilenceDb (silent levels, minus infinity and NaN left out;
// when only silent levels are there, the silence level; none at all gives
// 0 .. 0), then widened when they are equal, so a curve or spectrum always
// has a height to be scaled into: v .. v becomes v - |v|/100 .. v + |v|/100
// (v 0.99 .. v 1.01 for positive v; never inverted for negative v) and 0 .. 0
// becomes -1 .. 1. The Auto level window and the information box's levels.
SfLevelWindow sfCurveRange(const float *v, int n);

// The RMS pane's range: sfCurveRange, widened about its middle to at least
// son_analysis::kRmsMinimumSpanDb; then, when v holds silent columns as well
// as columns with energy, low moves down by a tenth of the range, so silence
// draws below the quietest column instead of squeezing the curve into the
// top of a range that reaches down to the silence level.
SfLevelWindow sfRmsCurveRange(const float *v, int n);

// The level window over the shown bins of spectrum:
// - autoLevel: sfCurveRange of the shown bins; Floor = truncate(low) and
//   Range = truncate(high - low), at least 1, are written back.
// - else Floor != 0: Floor .. Floor + Range.
// - else (Floor 0): the shown bins are moved in place so that their maximum
//   is 0 (not when every bin is at the silence level), Floor = -Range,
//   window -Range .. 0;
//   Floor is then non-zero, so this happens once.
// A Range below 1 counts as 1.
SfLevelWindow sfLevelWindow(float *spectrum, SfBinSpan bins, bool autoLevel, SfSpecParams &p);
