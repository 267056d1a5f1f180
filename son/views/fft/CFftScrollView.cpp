/*
 * Shows a spectrum under a cursor or harmonic comb and a frequency band, from levels computed by a
 * worker. onInitialUpdate settles the parameters and starts the worker, which fills a result of
 * its own; takeSpectrum then moves the buffers into the item's SfSpecParams. Painting, status
 * line, printing and export read them there, behind hasSpectrum. Cursor state is split: bin and
 * height live in those parameters, peak and harmonic mode in the view, and cursor and storeCursor
 * convert between the two and an FftCursor.
 */
#include "CFftScrollView.h"

#include "CFftDoc.h"
#include "CSfHead.h"
#include "FftCurves.h"
#include "FftPrintPage.h"
#include "FftStatusText.h"
#include "HeadSelection.h"
#include "HeadWindowPort.h"
#include "MetadataInfoText.h"
#include "ViewHost.h"
#include "Profile.h"
#include "resources/son/AnalysisTexts.h"
#include "resources/son/CommandIds.h"
#include "resources/son/FftTexts.h"
#include "resources/son/ParamProfile.h"
#include "resources/son/ViewLayout.h"
#include "toolkit/PainterSave.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/ScreenAxes.h"
#include "toolkit/TextFormat.h"
#include "MessageBox.h"
#include "SfSpectrumComputation.h"
#include "FftViewValues.h"
#include "UsableParams.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace son_fft;
using son_view::kPlotLeft;
using son_view::kPlotTop;

namespace {

QString localText(const std::string &text) { return QString::fromLocal8Bit(text.data(), qsizetype(text.size())); }

bool autoBit(std::uint32_t scale) { return (scale & kSfAxisAuto) != 0; }

// Inverts the pixels of a one-pixel outline of r, so that drawing it twice
// restores the picture.
void invertOutline(QPainter &painter, const FftRect &r)
{
    // No pixel may be inverted twice within one call, or it would vanish from the outline. The
    // horizontal edges therefore own the corners and the vertical ones run between them: for
    // (10,20) to (14,23) the rows at 20 and 23 are 5 pixels wide and the sides cover only 21 and
    // 22. A rectangle of no height is a single row, one of no width a single column.
    const PainterSave saved(painter);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    painter.fillRect(QRect(r.left, r.top, width + 1, 1), Qt::black);
    if (height > 0)
        painter.fillRect(QRect(r.left, r.bottom, width + 1, 1), Qt::black);
    if (height > 1) {
        painter.fillRect(QRect(r.left, r.top + 1, 1, height - 1), Qt::black);
        if (width > 0)
            painter.fillRect(QRect(r.right, r.top + 1, 1, height - 1), Qt::black);
    }
}

// The comb of harmonics of f at height y: ticks and the line from the last
// tick back to the first.
void drawComb(QPainter &painter, const FftPlotGeometry &plot, double f, int y)
{
    const std::vector<int> ticks = fftCombTicks(plot, f);
    if (ticks.empty())
        return;
    for (int x : ticks)
        sfXorLine(painter, x, y - kCombTick, y + kCombTick);
    const PainterSave saved(painter);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    // The order of first and last tick does not matter here. The line leaves out their two
    // columns, because the ticks have already inverted those pixels: ticks from 100 to 300 give a
    // line from 101, 199 pixels wide.
    const int from = std::min(ticks.front(), ticks.back());
    const int to = std::max(ticks.front(), ticks.back());
    if (to > from + 1)
        painter.fillRect(QRect(from + 1, y, to - from - 1, 1), Qt::black);
}

// The normalised rectangle between two corners.
FftRect bandRect(QPoint a, QPoint b)
{
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

int screenPoints()
{
    // A screen 1920 pixels wide gives 3840 points; without a screen the request is for 0.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return 2 * (screen ? screen->size().width() : 0);
}

} // namespace

CFftScrollView::CFftScrollView(ViewHost &host, orux::Document &document)
    : CBaseScrollView(host, document, son_view::kSpectrumContextMenu), m_computation(*this, host)
{
    setFocusPolicy(Qt::ClickFocus);
}

CSfFft *CFftScrollView::spectrum() const
{
    // The cast gives null for a missing document or one of another class, so callers have to test
    // the result.
    const auto *doc = dynamic_cast<const CFftDoc *>(document());
    return doc ? doc->spectrum() : nullptr;
}

CSfBase *CFftScrollView::GetItem() const { return spectrum(); }

CSfHead *CFftScrollView::soundFile() const
{
    CSfFft *item = spectrum();
    return item ? item->GetHead() : nullptr;
}

bool CFftScrollView::hasSpectrum() const
{
    // An Lfft of at least 2 guarantees one bin or more, and a positive rate keeps the conversions
    // between bin and frequency from dividing by zero. While the worker runs the answer is false,
    // even if an earlier spectrum is still there.
    const CSfFft *item = spectrum();
    return item && soundFile() && !computing() && item->params().spectrum && item->params().Lfft >= 2 &&
           soundFile()->record().sr > 0;
}

void CFftScrollView::onInitialUpdate()
{
    CSfFft *item = spectrum();
    CSfHead *head = soundFile();
    if (!item || !head)
        return;
    using namespace son_param;
    m_reference = parseDoubleC(orux::settings::profileString(kSectionGeneral, kBtf, kBtfDefault).c_str());
    m_notation = orux::settings::profileInt(kSectionGeneral, kBtn, kBtnDefault);

    SfSpecParams &p = item->params();
    const SfRecord &record = head->record();
    const SfSpan &span = item->span();
    const SfSpecParams usable = sfUsableSpectrumParams(p, record.sr);
    // At least one whole FFT window has to fit behind the start: with Lfft 1024 and start 47500, a
    // file of 48000 frames is refused. The sum is taken in 64 bits so that it cannot overflow. The
    // return comes before the cursor and selection are set up.
    if (std::int64_t{usable.Lfft} + span.start > record.len) {
        orux::messageBox(QString::fromUtf8(son_analysis::kExceedsFileLength));
        return;
    }
    // With another value of ownsBuffers nothing is computed here, and the parameters keep the
    // settings and buffers they came with.
    if (p.ownsBuffers == 1) {
        // The values the computation works with are the ones shown and logged.
        p.Lfft = usable.Lfft;
        p.Lwdw = usable.Lwdw;
        p.Shift = usable.Shift;
        p.Fmax = usable.Fmax;
        p.Range = usable.Range;
        // Must follow the assignments above, since the request copies the parameters as they are
        // now.
        startComputation(*item, *head);
    }
    p.curX = kPlotLeft;
    p.curY = height() / 2;
    // The cursor starts at the bin of the lower frequency limit: Lfft 1024, Fmin 1000 and 16000 Hz
    // give bin 64. With an automatic frequency axis, or no valid rate, it starts at bin 0.
    p.curBin = autoBit(item->display().XScale) || record.sr < 1 ? 0 : int(std::trunc(p.Lfft * double(p.Fmin) / record.sr));
    p.startFrame = span.start;
    p.endFrame = span.end;
    p.selFlags = 0;
    m_peakMode = false;
    m_harmonic = false;
    m_frequency = 0.0;
    // Equal corners mean that no band is being dragged; paintEvent draws the drag outline only
    // when they differ.
    m_bandFrom = m_bandTo = QPoint(kPlotLeft, kPlotTop);
}

void CFftScrollView::startComputation(CSfFft &item, const CSfHead &head)
{
    SfSpectrumRequest request;
    // Everything the worker needs is copied into request and source, so it never touches the item
    // or the view while the user works on.
    request.region = {item.span().start, item.span().end, int(item.span().channel)};
    request.params = item.params();
    request.db = (item.display().YScale & kSfAxisLog) != 0;
    request.cepSmooth = item.display().Method == kSfMethodCepSmooth;
    request.waveformPoints = screenPoints();
    m_waveformPoints = request.waveformPoints;
    const SfAnalysisSource source = sfAnalysisSource(head.record());
    // Written by the worker, read here only once it has returned.
    auto result = std::make_shared<SfSpectrumResult>();
    m_computation.start(
        [source, request, result](SfAnalysisProgress &progress) {
            *result = sfComputeSpectrum(source, request, &progress);
        },
        kProgressPollMs,
        [](const SfAnalysisProgress &progress) {
            const std::int64_t total = progress.total();
            // Progress is rounded down to a multiple of kProgressFrames, so the text changes in
            // steps and not at every poll. Adding 0.5 before truncating rounds to the nearest
            // percent: 1000 of 1500 frames is 66.7 and shows as 67. An unknown total of 0 gives an
            // empty text instead of a division by zero.
            const std::int64_t shown = progress.done() - progress.done() % kProgressFrames;
            return total > 0 ? QString::fromStdString(formatC(kProgress, int(std::trunc(shown * 100.0 / total + 0.5))))
                             : QString();
        },
        QString::fromUtf8(kCancelled), [this, result] { takeSpectrum(std::move(*result)); });
}

void CFftScrollView::takeSpectrum(SfSpectrumResult result)
{
    CSfFft *item = spectrum();
    if (!item)
        return;
    if (result.status == SfAnalysisStatus::ExceedsFile)
        orux::messageBox(QString::fromUtf8(son_analysis::kExceedsFileLength));
    // With any other status the parameters stay as they were, but the views are still redrawn
    // below.
    if (result.status == SfAnalysisStatus::Done) {
        SfSpecParams &p = item->params();
        // The result lets go of its buffers here; from now on the parameters hold them as raw
        // pointers, so they outlive the result.
        p.spectrum = result.spectrum.release();
        p.work = result.waveform.release();
        // The pane shows no more values than the screen had points when the
        // buffer was made, whatever the screen is when it paints.
        p.workCount = std::min(result.waveformCount, m_waveformPoints);
        p.workPairs = result.waveformPairs ? 1 : 0;
        p.smoothed = result.smoothed.release();
        host().refreshCommands();
    }
    if (document())
        document()->updateAllViews();
    showCursorStatus();
}

ValueTable CFftScrollView::values() const
{
    // Without a finished spectrum the table has no blocks, not a block with only a header.
    if (!hasSpectrum())
        return {};
    const CSfFft *item = spectrum();
    const SfSpan &span = item->span();
    const SfRecord &record = soundFile()->record();
    const ValueOrigin origin{record.name, record.sr, {span.start, span.end, int(span.channel)}};
    return spectrumPaneValues(origin, item->params(), (item->display().YScale & kSfAxisLog) != 0);
}

FftCursor CFftScrollView::cursor() const
{
    const CSfFft *item = spectrum();
    if (!item)
        return {};
    const SfSpecParams &p = item->params();
    return {p.curBin, m_peakMode, p.curY, m_harmonic};
}

void CFftScrollView::storeCursor(const FftCursor &cursor)
{
    // Unlike cursor, this uses the item without a test, so the caller has to know that there is
    // one.
    SfSpecParams &p = spectrum()->params();
    p.curBin = cursor.bin;
    p.curY = cursor.curY;
    m_peakMode = cursor.peakMode;
    m_harmonic = cursor.harmonic;
}

FftPlotGeometry CFftScrollView::geometryIn(const QRect &r) const
{
    FftPlotGeometry plot;
    plot.left = r.left();
    plot.top = r.top();
    // right and bottom lie one past the last pixel of the rectangle: left 60 and width 400 give
    // 460, where QRect::right() is 459.
    plot.right = r.left() + r.width();
    plot.bottom = r.top() + r.height();
    CSfFft *item = spectrum();
    const CSfHead *head = soundFile();
    // Without a usable item or rate only the pixel edges are filled in, so callers get a valid
    // frame but no scale.
    if (!item || !head || item->params().Lfft < 2 || head->record().sr < 1)
        return plot;
    SfSpecParams &p = item->params();
    plot.bins = sfShownBins(p, head->record().sr, autoBit(item->display().XScale));
    plot.fmin = p.Fmin;
    plot.fmax = p.Fmax;
    plot.floor = p.Floor;
    // At least 1 dB, so that the level scale never has a height of zero.
    plot.range = std::max(p.Range, 1);
    return plot;
}

void CFftScrollView::drawView(QPainter &painter, const QRect &area)
{
    const QRect plotArea = plotRectIn(area);
    sfPlotBackground(area, painter, plotArea);
    if (!hasSpectrum())
        return;
    SfSpecParams &p = spectrum()->params();
    FftPlotGeometry plot = geometryIn(plotArea);
    // The level window is settled before the axes, because the vertical axis is labelled with its
    // limits and the curves are scaled by it.
    const SfLevelWindow levels = applyLevelWindow(plot);
    sfAxisH(painter, plot.left, plot.top, plot.right, plot.bottom, plot.fmin, plot.fmax, kFrequencyUnit, false, false);
    sfAxisV(painter, plot.left, plot.top, plot.right, plot.bottom, levels.low, levels.high, kLevelFormat, false);
    // Clipping starts only after the axes, which have to draw outside the plot area. The saved
    // state lifts it again at the end, so paintEvent can set its own.
    const PainterSave saved(painter);
    painter.setClipRect(plotArea);
    drawSpectrumCurves(painter, plotArea, p.spectrum, p.smoothed, plot.bins, levels, 0);
}

void CFftScrollView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawView(painter, rect());
    if (!hasSpectrum())
        return;
    SfSpecParams &p = spectrum()->params();
    // Taken after drawView, which may have changed the level floor and range that the band outline
    // depends on.
    const FftPlotGeometry plot = geometry();
    painter.setClipRect(plotRect());
    // The bin is the lasting position and the pixel is derived from it at each paint, so the
    // cursor keeps its frequency when the window is resized. On the left edge of the plot no
    // cursor is drawn.
    p.curX = fftBinPixel(plot, p.curBin);
    if (p.curX > kPlotLeft) {
        if (m_harmonic)
            drawComb(painter, plot, m_frequency, p.curY);
        else
            sfXorLine(painter, p.curX, plot.top, plot.bottom);
    }
    // A finished band is kept as frequencies and levels and is converted again at each paint, so
    // it follows the axes. A band still being dragged exists only as two pixel corners, and is
    // drawn only while no finished one is selected.
    if (p.selFlags & kSfTaskBandSelected) {
        const FftBand band{p.selLowFreq, p.selHighFreq, p.selLowLevel, p.selHighLevel};
        invertOutline(painter, fftBandRect(plot, band));
    } else if (m_bandTo != m_bandFrom) {
        invertOutline(painter, bandRect(m_bandFrom, m_bandTo));
    }
}

SfLevelWindow CFftScrollView::applyLevelWindow(FftPlotGeometry &plot)
{
    CSfFft *item = spectrum();
    SfSpecParams &p = item->params();
    const SfLevelWindow levels = sfLevelWindow(p.spectrum, plot.bins, autoBit(item->display().YScale), p);
    // Read again after sfLevelWindow, so that plot agrees with the parameters as they stand after
    // that call.
    plot.floor = p.Floor;
    plot.range = std::max(p.Range, 1);
    return levels;
}

void CFftScrollView::UpdateHeadSelection()
{
    if (CSfFft *item = spectrum())
        publishHeadSelection(*item, std::int32_t(item->span().channel));
}

void CFftScrollView::onActivateView(bool active)
{
    CBaseScrollView::onActivateView(active);
    if (active && host().hostAlive())
        showCursorStatus();
}

void CFftScrollView::showCursorStatus()
{
    CSfFft *item = spectrum();
    const CSfHead *head = soundFile();
    // This also covers a missing item or sound file, so the pointers fetched above can be used
    // from here on.
    if (!hasSpectrum())
        return;
    // The reading is of the levels as drawn.
    FftPlotGeometry plot = geometry();
    applyLevelWindow(plot);
    const SfSpecParams &p = item->params();
    // Only bins 0 to Lfft / 2 - 1 have a level, 0 to 511 for an Lfft of 1024. A cursor outside
    // them reads 0.0 instead of reaching past the buffer.
    const FftCursorReading reading{p.curBin, m_frequency, p.curBin >= 0 && p.curBin < p.Lfft / 2 ? p.spectrum[p.curBin] : 0.0};
    showStatus(localText(fftStatusText(head->record(), item->span().start, reading,
                                       (item->display().YScale & kSfAxisLog) != 0, m_reference, m_notation)));
}

void CFftScrollView::ShowInfo()
{
    CSfFft *item = spectrum();
    const CSfHead *head = soundFile();
    if (!item || !head)
        return;
    const SfSpecParams &p = item->params();
    const FftRegion region{item->span().start, item->span().end, int(item->span().channel)};
    // Needs no finished spectrum: before that the text is built from a null pointer with a count
    // of 0, and the metadata are shown all the same.
    orux::messageBox(localText(fftInfoText(head->record(), region, p, p.spectrum, p.spectrum ? p.Lfft / 2 : 0) +
                               metadataInfoText(head->metadata(), head->record().sr)),
                     orux::MessageIcon::Information);
}

bool CFftScrollView::commandState(int id, orux::CommandState &state)
{
    // The task command is claimed here with state left as it came in, and the base class is not
    // asked.
    return id == son_id::kViewTask || CBaseScrollView::commandState(id, state);
}

// A spectrum has no time region of its own to edit.
bool CFftScrollView::runCommand(int id) { return id == son_id::kViewTask || CBaseScrollView::runCommand(id); }

void CFftScrollView::printPage(QPainter &painter, QSize page, int resolution)
{
    if (!hasSpectrum())
        return;
    CSfFft *item = spectrum();
    const SfRecord &record = soundFile()->record();
    SfSpecParams &p = item->params();
    FftPage shown;
    shown.fileName = record.name;
    shown.channel = int(item->span().channel);
    shown.start = item->span().start;
    shown.end = item->span().end;
    shown.sr = record.sr;
    shown.lfft = p.Lfft;
    shown.bins = sfShownBins(p, record.sr, autoBit(item->display().XScale));
    // Uses shown.bins, so the bin count has to be set first. An automatic level axis then fits the
    // bins that are printed.
    shown.levels = sfLevelWindow(p.spectrum, shown.bins, autoBit(item->display().YScale), p);
    shown.fmin = p.Fmin;
    shown.fmax = p.Fmax;
    // The page only borrows the two buffers; they have to stay in place until printFftPage
    // returns.
    shown.spectrum = p.spectrum;
    shown.smoothed = p.smoothed;
    printFftPage(painter, page, resolution, shown);
}
