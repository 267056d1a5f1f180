// The sonagram's plot with its axes, as the pane shows it and as a picture
// of its own for files.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

// What the axes of a sonagram span: seconds of the region and kHz of the bins.
struct SonagramAxes {
    double startSeconds = 0.0;
    double endSeconds = 0.0;
    double fminKhz = 0.0;
    double fmaxKhz = 0.0;
};

// The frame around plot (logical pixels), the time axis below it and the
// frequency axis left of it. GUI thread (reads the application font).
void drawSonagramAxes(QPainter &painter, const QRect &plot, const SonagramAxes &axes);

// image inside the margins of the pane's plot, with its axes on the
// palette's background: one pixel per cell when size is empty, else a
// picture of size pixels with the cells stretched over its plot as the pane
// stretches them. A null image when image is null, size leaves no room for
// a plot or the picture cannot be allocated. Needs a QGuiApplication; UI
// thread.
QImage sonagramPicture(const QImage &image, const SonagramAxes &axes, QSize size = {});
