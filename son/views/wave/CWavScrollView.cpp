/*
 * Shows one channel of a sound file's region as a trace with axes, cue marks and a cursor that
 * snaps to the data points. A new region passes through showSpan, which resets the cursor and has
 * makeDisplay read the samples into the item's display record; drawing, printing, status text and
 * values then draw on that record. WavePoints converts between data index and pixel for the
 * current plot width, while m_index keeps the cursor's place in the data. Without an item or a
 * sound file, nothing is drawn and the values are empty.
 */
#include "CWavScrollView.h"

#include "AmplitudeAxis.h"
#include "CSfHead.h"
#include "CueMarks.h"
#include "CWavDoc.h"
#include "HeadSelection.h"
#include "WaveDisplay.h"
#include "WavePrintPage.h"
#include "WaveStatusText.h"
#include "WaveformValues.h"
#include "resources/son/WaveTexts.h"
#include "resources/son/WheelZoom.h"
#include "toolkit/PainterSave.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/PlotTrace.h"
#include "toolkit/ScreenAxes.h"
#include "toolkit/SfChannelReader.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>

#include <cmath>
#include <vector>

using namespace son_view;

CWavScrollView::CWavScrollView(ViewHost &host, orux::Document &document)
    : CTimeCursorView(host, document, kTimeContextMenu)
{
}

CSfWav *CWavScrollView::waveform() const
{
    // The cast gives null for a missing document or one of another class, so callers have to test
    // the result.
    const auto *doc = dynamic_cast<const CWavDoc *>(document());
    return doc ? doc->waveform() : nullptr;
}

CSfBase *CWavScrollView::GetItem() const { return waveform(); }

CSfHead *CWavScrollView::soundFile() const
{
    CSfWav *item = waveform();
    return item ? item->GetHead() : nullptr;
}

void CWavScrollView::UpdateHeadSelection()
{
    if (CSfWav *item = waveform())
        publishHeadSelection(*item, item->task().channel);
}

const SfSpan *CWavScrollView::taskSpan() const
{
    CSfWav *item = waveform();
    // A span is given out only together with a sound file, since its frames mean nothing without
    // the file's rate.
    return item && item->GetHead() ? &item->span() : nullptr;
}

double CWavScrollView::sampleRate() const
{
    const CSfHead *head = soundFile();
    return head ? head->record().sr : 0.0;
}

WavePoints CWavScrollView::points() const
{
    const CSfWav *item = waveform();
    // Built anew on each call, so a resized plot can't leave a stale mapping between index and
    // pixel; no item counts as no points.
    return WavePoints(item ? item->display().count : 0, timeAxis().plotWidth());
}

void CWavScrollView::onInitialUpdate()
{
    CSfWav *item = waveform();
    CSfHead *head = soundFile();
    // The first display takes its channel from the sound file's task, whereas spanChanged keeps
    // the one in the cursor.
    if (item && head)
        showSpan(*item, *head, head->record().task.channel);
}

std::uint32_t CWavScrollView::minimumSpan() const { return son_wheel::kWaveMinimumFrames; }

void CWavScrollView::spanChanged()
{
    CSfWav *item = waveform();
    CSfHead *head = soundFile();
    if (!item || !head)
        return;
    // The channel shown stays the window's own.
    showSpan(*item, *head, cursor().chan);
    update();
}

void CWavScrollView::showSpan(CSfWav &item, CSfHead &head, std::int32_t channel)
{
    // Cleared before the cursor is reset and the data replaced: storeCursor copies this index into
    // the task, and the old one may lie beyond the new data.
    m_index = 0;
    resetCursor(channel);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack in Qt, so each set needs one restore; the guard does it even when
    // reading the samples throws.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    makeDisplay(item, head);
}

WaveFrameReader CWavScrollView::channelReader(const SfSampleSource &source, int channel)
{
    // The reader holds source by reference. Both callers keep the source in a local variable that
    // lasts until the reading is done.
    return [&source, channel](float *out, int frames, std::uint32_t first) {
        return sfReadChannel(source, out, frames, first, channel);
    };
}

bool CWavScrollView::hasValues() const
{
    const CSfWav *item = waveform();
    // Tests the data pointer as well as the count, because the display record is empty until
    // makeDisplay has filled it.
    return item && soundFile() && item->display().data && item->display().count > 0;
}

ValueTable CWavScrollView::values() const
{
    if (!hasValues())
        return {};
    const CSfWav *item = waveform();
    const SfSpan &span = item->span();
    const SfRecord &record = soundFile()->record();
    const SfSampleSource source = sfSampleSource(record);
    const ValueOrigin origin{record.name, record.sr, {span.start, span.end, int(span.channel)}};
    return waveformValues(origin, channelReader(source, int(span.channel)), item->display().data.get(),
                          item->display().count);
}

void CWavScrollView::makeDisplay(CSfWav &item, const CSfHead &head)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const SfSpan &span = item.span();
    // The count follows the screen's width, not the window's, so resizing needs no new read:
    // WavePoints spreads the same points over whatever width the plot has. Without a screen, 0 is
    // passed as the width.
    const int count = waveDisplayCount(span.length, screen ? screen->size().width() : 0);
    SfWavDisplay &display = item.display();
    display.data = std::make_unique<float[]>(std::size_t(count));
    display.count = count;
    const SfSampleSource source = sfSampleSource(head.record());
    fillWaveDisplay(channelReader(source, int(span.channel)), display.data.get(), count, span.start, span.end);
    display.maximum = waveDisplayMaximum(display.data.get(), count);
    // The range is mirrored around zero, which keeps silence on the middle line: a maximum of
    // 12000 gives -12000 to 12000 even if the signal leans to one side.
    display.minimum = -display.maximum;
}

void CWavScrollView::storeCursor(const TimeCursor &cursor)
{
    CSfWav *item = waveform();
    if (!item)
        return;
    // The item's task is the record of the cursor that outlasts this call. Frame position and data
    // index have no fields of their own there and go into reserved[1] and reserved[2], so other
    // code must leave those two alone.
    SfTask &task = item->task();
    task.start = std::int32_t(cursor.blockSt);
    task.end = std::int32_t(cursor.blockEn);
    task.channel = cursor.chan;
    task.playCursor = cursor.curX;
    task.reserved[1] = std::int32_t(cursor.curPos);
    task.reserved[2] = m_index;
    task.flags = cursor.flags;
}

QString CWavScrollView::statusText() const
{
    const CSfWav *item = waveform();
    const SfSpan *span = taskSpan();
    if (!item || !span)
        return {};
    const SfWavDisplay &display = item->display();
    WaveStatus status;
    status.start = span->start;
    status.length = span->length;
    status.sr = sampleRate();
    status.plotWidth = timeAxis().plotWidth();
    status.blockLeft = blockEdges().left;
    status.blockRight = blockEdges().right;
    status.curX = cursor().curX;
    status.index = m_index;
    // With no data m_index is 0 and fails this test, so the empty array isn't read and the value
    // shows as 0.
    status.value = m_index < display.count ? display.data[m_index] : 0.0f;
    return QString::fromStdString(waveStatusText(status));
}

int CWavScrollView::snapPress(int x)
{
    const WavePoints shown = points();
    m_index = shown.indexAt(x);
    // Returns the pixel of the point, not the pixel pressed, so the cursor stands on data. With
    // 500 points over 1000 pixels and the plot starting at 28, a press at 131 gives index 103 *
    // 500 / 1000 = 51, whose pixel is 51 * 1000 / 500 + 28 = 130.
    return shown.pixelOf(m_index);
}

namespace {

// Full scale of samples of bps bytes, in sample units.
double fullScale(int bps) { return std::ldexp(1.0, 8 * bps - 1); }

// Values between minimum and maximum from the plot's bottom to its top; a
// flat display lies on the middle line.
void drawTrace(QPainter &painter, const QRect &plot, const WavePoints &shown, const SfWavDisplay &display)
{
    const int count = display.count;
    if (count == 0)
        return;
    std::vector<QPoint> line(static_cast<std::size_t>(count));
    const WaveDrawRange range = waveDrawRange(display.minimum, display.maximum);
    sfPolylinePoints(line.data(), display.data.get(), count, plot.left(), plot.top(), plot.right(), plot.bottom(),
                     range.low, range.high);
    // Replaces the x values from sfPolylinePoints with those of WavePoints, the same mapping the
    // snapped cursor uses; otherwise the cursor could stand beside its own point.
    for (int i = 0; i < count; ++i)
        line[std::size_t(i)].setX(shown.pixelOf(i));
    PainterSave saved(painter);
    painter.setClipRect(plot);
    sfDrawTrace(painter, line.data(), count, QGuiApplication::palette().color(QPalette::WindowText));
}

} // namespace

void CWavScrollView::drawView(QPainter &painter, const QRect &area)
{
    const CSfWav *item = waveform();
    const CSfHead *head = soundFile();
    const SfSpan *span = taskSpan();
    // Past this test the sound file exists, so sampleRate returns the file's rate and not its 0.0
    // fallback.
    if (!item || !head || !span)
        return;
    const double sr = sampleRate();
    const QRect plot = plotRectIn(area);
    sfPlotBackground(area, painter, plot);
    // The rate is a double, so the division keeps fractions of a second.
    sfAxisH(painter, plot.left(), plot.top(), plot.right(), plot.bottom(), span->start / sr, span->end / sr,
            son_wave::kTimeUnit, false, false);
    const SfWavDisplay &display = item->display();
    // Two-byte samples have a full scale of 2^15 = 32768, so a maximum of 16384 labels the axis up
    // to 50 per cent.
    drawAmplitudeAxis(painter, plot, display.maximum * 100.0 / fullScale(head->record().bps));
    drawTrace(painter, plot, WavePoints(display.count, plot.width()), display);
    // Drawn last, so the marks lie over the trace.
    drawCueMarks(painter, plot, placeCueMarks(head->metadata().cues, span->start, span->length, plot.left(),
                                              plot.width()));
}

void CWavScrollView::printPage(QPainter &painter, QSize page, int resolution)
{
    const CSfWav *item = waveform();
    const CSfHead *head = soundFile();
    const SfSpan *span = taskSpan();
    if (!item || !head || !span)
        return;
    WavePage shown;
    shown.fileName = head->record().name;
    shown.channel = int(span->channel);
    shown.start = span->start;
    shown.end = span->end;
    shown.sr = sampleRate();
    // A borrowed pointer into the item's record; it is needed only while printWavePage runs.
    shown.display = &item->display();
    // Per cent for one sample unit, so the page can scale both ends of the range: 100 / 32768 for
    // two-byte samples.
    shown.percentPerUnit = 100.0 / fullScale(head->record().bps);
    printWavePage(painter, page, resolution, shown);
}
