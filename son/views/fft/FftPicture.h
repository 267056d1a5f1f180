// The spectrum as a picture of its own for files: the curves over their
// level window, with the frequency and level axes the spectrum pane draws.
#pragma once

#include "LevelWindow.h"

#include <QImage>
#include <QSize>

// What the picture shows; the buffers are caller-owned.
struct SpectrumPlot {
    const float *spectrum = nullptr;
    const float *smoothed = nullptr; // null without smoothing
    SfBinSpan bins;                  // bins shown across the width
    double fmin = 0.0;               // Hz at the left and right edge
    double fmax = 0.0;
    SfLevelWindow levels;            // levels at the bottom and the top
};

// A size x size picture (pixels) of shown inside the pane's plot margins,
// on the palette's background, the spectrum in black and the smoothed curve
// in red; a null image when size has no room for a plot or the picture
// cannot be allocated. Needs a QGuiApplication; its thread.
QImage spectrumPicture(const SpectrumPlot &shown, QSize size);
