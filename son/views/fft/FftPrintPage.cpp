/*
 * Lays out and paints a spectrum on one page. fftPageFrame derives the data rectangle from page
 * size and resolution, and the axes and curves all use that one rectangle, so that they line up.
 */
#include "FftPrintPage.h"

#include "FftCurves.h"
#include "resources/son/FftTexts.h"
#include "toolkit/PrintAxes.h"
#include "toolkit/TextFormat.h"
#include "toolkit/TimeNotation.h"

#include <QPainter>
#include <QRect>

#include <cmath>

using namespace son_fft;

FftPageFrame fftPageFrame(int width, int height, int resolution)
{
    FftPageFrame frame;
    frame.left = resolution;
    frame.right = width - resolution;
    frame.top = int(std::trunc(resolution * 1.5));
    frame.bottom = height - resolution;
    // In portrait, 4800 x 6600 pixels at 600 per inch give left 600, right 4200, top 900 and
    // bottom (14400 - 3600) / 4 = 2700, a plot twice as wide as high.
    if (width < height)
        frame.bottom = (3 * width - 6 * resolution) / 4;
    return frame;
}

void printFftPage(QPainter &painter, QSize page, int resolution, const FftPage &shown)
{
    const FftPageFrame frame = fftPageFrame(page.width(), page.height(), resolution);
    const auto sr = float(shown.sr);
    const std::string start = sfFramesToTime(shown.start, sr, 0);
    // A single frame has no end time to print, hence the separate template. The temporary string
    // for the end time lives until formatC has returned, so its pointer stays valid.
    const std::string title =
        shown.start == shown.end
            ? formatC(kPrintTitleFrame, shown.fileName, shown.channel, start.c_str(), shown.lfft)
            : formatC(kPrintTitleSpan, shown.fileName, shown.channel, start.c_str(),
                      sfFramesToTime(shown.end, sr, 0).c_str(), shown.lfft);
    sfPrintAxisH(painter, frame.left, frame.top, frame.right, frame.bottom, shown.fmin, shown.fmax,
                 QString::fromStdString(title), kFrequencyUnit, false, false);
    sfPrintAxisV(painter, frame.left, frame.top, frame.right, frame.bottom, shown.levels.low, shown.levels.high,
                 false, QString::fromUtf8(kPrintLevelLabel));
    const QRect area(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
    // The added 1 keeps the pen width above zero at low resolutions.
    drawSpectrumCurves(painter, area, shown.spectrum, shown.smoothed, shown.bins, shown.levels,
                       resolution / kPrintPenDivisor + 1);
}
