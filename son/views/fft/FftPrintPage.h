// The printed page of a spectrum window: the title, the frequency axis, the
// level axis "Magnitude in dB" and the curves. Thread of the painter.
#pragma once

#include "LevelWindow.h"

#include <QSize>

#include <cstdint>

class QPainter;

// What the page shows.
struct FftPage {
    const char *fileName = ""; // the sound file's path; not owned
    int channel = 0;
    std::uint32_t start = 0; // region, frames
    std::uint32_t end = 0;
    double sr = 0.0;
    int lfft = 0;
    double fmin = 0.0; // Hz at the left and right edge
    double fmax = 0.0;
    SfLevelWindow levels;
    SfBinSpan bins;
    const float *spectrum = nullptr; // not owned
    const float *smoothed = nullptr; // not owned; null without smoothing
};

// The data's rectangle on a page of width x height device pixels at
// resolution pixels per inch: an inch from the sides and the bottom, an
// inch and a half from the top; in portrait the bottom at (3 width - 6
// resolution) / 4. Right and bottom are the far edges.
struct FftPageFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
FftPageFrame fftPageFrame(int width, int height, int resolution);

void printFftPage(QPainter &painter, QSize page, int resolution, const FftPage &shown);
