// Finds what a drawing routine put into an image: runs of columns or rows
// that hold pixels other than the background.
#ifndef ORUX_TESTS_TOOLKIT_IMAGE_INK_H
#define ORUX_TESTS_TOOLKIT_IMAGE_INK_H

#include <QImage>
#include <QRect>

#include <vector>

struct InkRun {
    int first;
    int last;
    double centre() const { return (first + last) / 2.0; }
};

// Columns (alongX) or rows of `band` holding ink, merged across gaps
// narrower than `gap` pixels, in increasing order.
std::vector<InkRun> inkRunsAlongX(const QImage &image, const QRect &band, QRgb background, int gap);
std::vector<InkRun> inkRunsAlongY(const QImage &image, const QRect &band, QRgb background, int gap);

#endif
