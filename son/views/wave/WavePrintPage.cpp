/*
 * Prints one waveform page inside the frame that printFrame computes from the page size and
 * resolution. The time axis with its title comes first, then the amplitude axis, the frame's top
 * line and the trace. A page without a display record ends after the time axis, and one with an
 * empty record ends before the trace.
 */
#include "WavePrintPage.h"

#include "PrintFrame.h"
#include "WaveDisplay.h"
#include "SfWavDisplay.h"
#include "resources/son/WaveTexts.h"
#include "toolkit/PainterSave.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/PrintAxes.h"
#include "toolkit/TextFormat.h"
#include "toolkit/TimeNotation.h"

#include <QPainter>
#include <QPen>

#include <vector>

using namespace son_wave;

void printWavePage(QPainter &painter, QSize page, int resolution, const WavePage &shown)
{
    const PrintFrame frame = printFrame(page.width(), page.height(), resolution);
    const auto sr = float(shown.sr);
    // The temporary strings behind c_str live until the end of this statement, long enough for
    // formatC to read them.
    const std::string title = formatC(kPrintTitle, shown.fileName, shown.channel,
                                      sfFramesToTime(shown.start, sr, 0).c_str(),
                                      sfFramesToTime(shown.end, sr, 0).c_str());
    sfPrintAxisH(painter, frame.left, frame.top, frame.right, frame.bottom, shown.start / shown.sr,
                 shown.end / shown.sr, QString::fromStdString(title), kTimeUnit, false, false);
    if (!shown.display)
        return;
    const SfWavDisplay &display = *shown.display;
    sfPrintAxisV(painter, frame.left, frame.top, frame.right, frame.bottom,
                 display.minimum * shown.percentPerUnit, display.maximum * shown.percentPerUnit, false,
                 QString::fromUtf8(kPrintAmplitudeLabel));

    PainterSave saved(painter);
    // The width grows with the resolution, and the added 1 keeps it from reaching 0 when the
    // integer division does.
    painter.setPen(QPen(Qt::black, resolution / kPrintPenDivisor + 1, Qt::SolidLine));
    painter.drawLine(frame.left, frame.top, frame.right, frame.top);
    if (display.count == 0)
        return;
    std::vector<QPoint> line(static_cast<std::size_t>(display.count));
    // The range comes from the same function as on screen, so paper and window scale the amplitude
    // alike.
    const WaveDrawRange range = waveDrawRange(display.minimum, display.maximum);
    sfPolylinePoints(line.data(), display.data.get(), display.count, frame.left, frame.top, frame.right,
                     frame.bottom, range.low, range.high);
    painter.drawPolyline(line.data(), display.count);
}
