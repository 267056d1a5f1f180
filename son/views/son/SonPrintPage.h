// The printed page of a sonagram window: the image stretched into the
// page's frame under the title, the frequency axis in kHz beside it, and
// below it the RMS strip with its curve, the time axis spanning both.
// Thread of the painter.
#pragma once

#include <QSize>

#include <cstdint>

class QImage;
class QPainter;
struct SfRmsRecord;

// What the page shows.
struct SonPage {
    const char *fileName = "";       // the sound file's path; not owned
    int channel = 0;                  // the task region's channel
    std::uint32_t start = 0;          // region, frames
    std::uint32_t end = 0;
    double sr = 0.0;                  // frames per second (> 0)
    int lfft = 0;
    int range = 0;
    double fminKhz = 0.0;             // frequency axis, kHz
    double fmaxKhz = 0.0;
    const QImage *image = nullptr;    // the sonagram; not owned
    const SfRmsRecord *rms = nullptr; // the RMS curve; not owned
};

// The bounds of the strip's curve: the RMS minimum to 10 % above the
// maximum (measured from 0, so a curve of negative levels keeps its height).
struct SonStripRange {
    double low = 0.0;
    double high = 0.0;
};
SonStripRange sonStripRange(double minimum, double maximum);

// Draws the page: page is the printable area in device pixels, resolution
// its horizontal pixels per inch.
void printSonPage(QPainter &painter, QSize page, int resolution, const SonPage &shown);
