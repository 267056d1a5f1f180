/*
 * Lays out and paints one printed page: the image in the frame, the axes around it and the RMS
 * curve in a strip directly below. The height of the strip is settled first, because the time axis
 * reaches down to its lower edge. The strip's axis and curve share the bounds from sonStripRange,
 * so that they agree. Without an RMS record the page ends after the image, title, time and
 * frequency axes.
 */
#include "SonPrintPage.h"

#include "PrintFrame.h"
#include "SfRmsRecord.h"
#include "resources/son/SonTexts.h"
#include "toolkit/PainterSave.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/PrintAxes.h"
#include "toolkit/TextFormat.h"
#include "toolkit/TimeNotation.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <vector>

using namespace son_sonagram;

SonStripRange sonStripRange(double minimum, double maximum)
{
    // Taken from the absolute value so that the top also rises for negative levels. With 10 %
    // headroom, a maximum of -20 gives 2 and a top of -18, where scaling -20 itself would give
    // -22, below the curve.
    const double headroom = (kPrintRmsHeadroom - 1.0) * std::abs(maximum);
    // A flat curve at 0 dB still gets a strip to lie in.
    return {minimum, maximum + (headroom > 0.0 ? headroom : 1.0)};
}

void printSonPage(QPainter &painter, QSize page, int resolution, const SonPage &shown)
{
    const PrintFrame frame = printFrame(page.width(), page.height(), resolution);
    const bool landscape = page.width() >= page.height();
    // The strip is higher in landscape, which includes a square page: at 300 pixels per inch it
    // takes 200 pixels, against 150 in portrait.
    const int stripBottom = frame.bottom + (landscape ? 2 * (resolution / 3) : resolution / 2);
    const auto sr = float(shown.sr);
    const std::string title =
        formatC(kPrintTitle, shown.fileName, shown.channel, sfFramesToTime(shown.start, sr, 0).c_str(),
                sfFramesToTime(shown.end, sr, 0).c_str(), shown.lfft, shown.range);
    // A QRect built from two points includes both, hence the - 1 to stay inside the frame's right
    // and bottom edges.
    if (shown.image && !shown.image->isNull())
        painter.drawImage(QRect(QPoint(frame.left, frame.top), QPoint(frame.right - 1, frame.bottom - 1)),
                          *shown.image);
    sfPrintAxisH(painter, frame.left, frame.top, frame.right, stripBottom, shown.start / shown.sr,
                 shown.end / shown.sr, QString::fromStdString(title), kTimeUnit, false, false);
    sfPrintAxisV(painter, frame.left, frame.top, frame.right, frame.bottom, shown.fminKhz, shown.fmaxKhz, false,
                 QString::fromUtf8(kPrintFrequencyLabel));
    if (!shown.rms)
        return;
    const SfRmsRecord &rms = *shown.rms;
    const SonStripRange range = sonStripRange(rms.minimum, rms.maximum);
    sfPrintAxisV(painter, frame.left, frame.bottom, frame.right, stripBottom, range.low, range.high, false,
                 QString::fromUtf8(kPrintRmsLabel));
    PainterSave saved(painter);
    // The + 1 keeps the pen at least one pixel wide when the division gives 0 at a low resolution.
    painter.setPen(QPen(Qt::black, resolution / kPrintPenDivisor + 1, Qt::SolidLine));
    // Drawn before the check for values, so the line between image and strip appears for an empty
    // curve as well.
    painter.drawLine(frame.left, frame.bottom, frame.right, frame.bottom);
    if (rms.count <= 0 || !rms.values)
        return;
    std::vector<QPoint> line(static_cast<std::size_t>(rms.count));
    sfPolylinePoints(line.data(), rms.values.get(), rms.count, frame.left, frame.bottom, frame.right, stripBottom,
                     range.low, range.high);
    // Silent columns lie below the strip's range (sfRmsCurveRange).
    painter.setClipRect(QRect(QPoint(frame.left, frame.bottom), QPoint(frame.right, stripBottom)));
    painter.drawPolyline(line.data(), rms.count);
}
