// The printed page of a waveform window: title, time axis, amplitude axis
// in per cent and the data as one black line. Thread of the painter.
#pragma once

#include <QSize>

#include <cstdint>

class QPainter;
struct SfWavDisplay;

// What the page shows.
struct WavePage {
    const char *fileName = "";           // the sound file's path; not owned
    int channel = 0;                      // 0-based
    std::uint32_t start = 0;              // region, frames
    std::uint32_t end = 0;
    double sr = 0.0;                      // frames per second (> 0)
    const SfWavDisplay *display = nullptr; // the display data; not owned
    double percentPerUnit = 0.0;          // per cent of full scale per sample unit
};

// Draws the page on painter: page is the printable area in device pixels,
// resolution its horizontal pixels per inch.
void printWavePage(QPainter &painter, QSize page, int resolution, const WavePage &shown);
