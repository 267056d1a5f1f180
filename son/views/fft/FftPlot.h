// Where the spectrum pane draws its cursor, its harmonic comb and its band,
// and what a click or a dragged band means in bins, Hz and levels. Window
// pixels; cursor pixels count from the plot's left inset (28). Pure
// computation; any thread.
#pragma once

#include "LevelWindow.h"

#include <vector>

// The plot in window pixels and what it shows.
struct FftPlotGeometry {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    SfBinSpan bins;     // bins shown across the width
    double fmin = 0.0;  // frequencies at the left and right edge, Hz
    double fmax = 0.0;
    double floor = 0.0; // level at the bottom
    double range = 1.0; // levels from bottom to top

    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The cursor line's pixel for bin: truncate(width / shown bins x (bin -
// first)) + left.
int fftBinPixel(const FftPlotGeometry &plot, int bin);

// A click at x: the bin truncate((x - 28) / w) bins above the first, w being
// the pixels per bin, kept below the last, and the pixel it is drawn at.
struct FftClick {
    int bin = 0;
    int x = 0;
};
FftClick fftClickBin(const FftPlotGeometry &plot, int x);

// The ticks of the comb of harmonics of f: the pixels of k f, k = 1, 2, …
// while k f is below fmax; none for f <= 0.
std::vector<int> fftCombTicks(const FftPlotGeometry &plot, double f);

// A band selection: its edges in Hz and its levels.
struct FftBand {
    double lowFrequency = 0.0;
    double highFrequency = 0.0;
    double lowLevel = 0.0;
    double highLevel = 0.0;
};

// A rectangle in window pixels (left <= right, top <= bottom).
struct FftRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The band of a dragged rectangle (normalised, then kept inside the plot).
FftBand fftBandOf(const FftPlotGeometry &plot, FftRect dragged);
// The rectangle a band is drawn as.
FftRect fftBandRect(const FftPlotGeometry &plot, const FftBand &band);
