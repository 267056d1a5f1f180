/*
 * Renders a spectrum into an image, axes first and then the curves clipped to the plot.
 */
#include "FftPicture.h"

#include "FftCurves.h"
#include "PlotPicture.h"
#include "resources/son/FftTexts.h"
#include "toolkit/ScreenAxes.h"

#include <QPainter>

QImage spectrumPicture(const SpectrumPlot &shown, QSize size)
{
    QRect plot;
    QImage picture = panePicture(size, plot);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    // QRect::right() is one less than left plus width, so the edges are computed: left 50 and
    // width 400 give 450, not 449.
    const int right = plot.left() + plot.width();
    const int bottom = plot.top() + plot.height();
    sfAxisH(painter, plot.left(), plot.top(), right, bottom, shown.fmin, shown.fmax, son_fft::kFrequencyUnit, false,
            false);
    sfAxisV(painter, plot.left(), plot.top(), right, bottom, shown.levels.low, shown.levels.high,
            son_fft::kLevelFormat, false);
    painter.setClipRect(plot);
    drawSpectrumCurves(painter, plot, shown.spectrum, shown.smoothed, shown.bins, shown.levels, 0);
    return picture;
}
