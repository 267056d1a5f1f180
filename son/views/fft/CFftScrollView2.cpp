/*
 * Draws the frames behind a spectrum as a time curve and moves a cursor over it by key, click and
 * playback. The values, their count and the region are read from the spectrum item on each use, so
 * the pane itself keeps just the cursor, its measuring mode and the pixel of its line. hasData()
 * decides whether there is anything to show, and shownCount() turns its answer into a count of 0.
 * A key or click changes m_cursor before reading() is called for the status text, whereas playback
 * moves the line's pixel and leaves the index alone.
 */
#include "CFftScrollView2.h"

#include "AmplitudeAxis.h"
#include "CFftDoc.h"
#include "CSfHead.h"
#include "CSfPlay.h"
#include "FftPlayback.h"
#include "FftViewValues.h"
#include "FftWaveText.h"
#include "HeadSelection.h"
#include "PlayPositionEvent.h"
#include "ViewHost.h"
#include "resources/son/ViewLayout.h"
#include "resources/son/WaveTexts.h"
#include "toolkit/PainterSave.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/PlotTrace.h"
#include "toolkit/ScreenAxes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

using son_view::kPlotLeft;

namespace {

QString localText(const std::string &text) { return QString::fromLocal8Bit(text.data(), qsizetype(text.size())); }

// event() and keyPressEvent() both use this table, so the keys claimed ahead of the accelerators
// are the same ones the pane then handles.
FftWaveKey waveKeyOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_F7: return FftWaveKey::Stop;
    case Qt::Key_End: return FftWaveKey::End;
    case Qt::Key_Home: return FftWaveKey::Home;
    case Qt::Key_Left: return FftWaveKey::Left;
    case Qt::Key_Right: return FftWaveKey::Right;
    case Qt::Key_F: return FftWaveKey::Fundamental;
    case Qt::Key_S: return FftWaveKey::Mark;
    case Qt::Key_F4: return FftWaveKey::Play;
    default: return FftWaveKey::Other;
    }
}

// The largest absolute value of values[0..n), or 1 when it is not positive.
double peakOf(const float *values, int n)
{
    double peak = 0.0;
    for (int i = 0; i < n; ++i)
        peak = std::max(peak, std::fabs(double(values[i])));
    // Silence gives 1, which keeps the -peak to peak range of the plot from shrinking to nothing.
    return peak > 0.0 ? peak : 1.0;
}

} // namespace

CFftScrollView2::CFftScrollView2(ViewHost &host, orux::Document &document)
    : CBaseScrollView(host, document, son_view::kSpectrumContextMenu)
{
    setFocusPolicy(Qt::ClickFocus);
}

CSfFft *CFftScrollView2::spectrum() const
{
    // A document of another type gives a null item here, not a wrongly typed one.
    const auto *doc = dynamic_cast<const CFftDoc *>(document());
    return doc ? doc->spectrum() : nullptr;
}

CSfBase *CFftScrollView2::GetItem() const { return spectrum(); }

void CFftScrollView2::UpdateHeadSelection()
{
    if (CSfFft *item = spectrum())
        publishHeadSelection(*item, std::int32_t(item->span().channel));
}

CSfHead *CFftScrollView2::soundFile() const
{
    CSfFft *item = spectrum();
    return item ? item->GetHead() : nullptr;
}

void CFftScrollView2::onInitialUpdate()
{
    m_cursor = {};
    // paintEvent() draws the line only to the right of kPlotLeft, so a fresh pane shows no cursor.
    m_cursorX = kPlotLeft;
}

bool CFftScrollView2::hasData() const
{
    const CSfFft *item = spectrum();
    const CSfHead *head = soundFile();
    // The first frame may end exactly at the file's end: with 10000 frames and Lfft 1024, a start
    // of 8976 passes and 8977 does not. The sum is formed in 64 bits so that a large start cannot
    // wrap. A positive sr is needed for the divisions in drawView().
    return item && head && item->params().work && item->params().Lfft > 0 && head->record().sr > 0 &&
           std::int64_t{item->span().start} + item->params().Lfft <= head->record().len;
}

int CFftScrollView2::shownCount() const { return hasData() ? std::max(spectrum()->params().workCount, 0) : 0; }

int CFftScrollView2::pixelOf(int index) const
{
    const int n = shownCount();
    // The scale stays a fraction until the final truncation. With 1024 values over 512 pixels,
    // index 301 lies at 150.5 and gives kPlotLeft + 150.
    return n > 0 ? int(std::trunc(double(plotRect().width()) / n * index)) + kPlotLeft : kPlotLeft;
}

void CFftScrollView2::drawView(QPainter &painter, const QRect &area)
{
    const QRect plot = plotRectIn(area);
    sfPlotBackground(area, painter, plot);
    const int n = shownCount();
    if (n < 1)
        return;
    const CSfFft *item = spectrum();
    const SfRecord &record = soundFile()->record();
    const SfSpan &span = item->span();
    const float *values = item->params().work;
    const double peak = peakOf(values, n);
    drawAmplitudeAxis(painter, plot, fftWavePercent(peak, record.bps));
    const double sr = record.sr;
    // An empty region stands for a single frame, so the axis then spans Lfft frames. A start of
    // 8000 with Lfft 1024 at 16000 Hz runs from 0.5 to 0.564 s.
    const double last = span.start == span.end ? span.start + double(item->params().Lfft) : double(span.end);
    sfAxisH(painter, plot.left(), plot.top(), plot.right(), plot.bottom(), span.start / sr, last / sr,
            son_wave::kTimeUnit, false, false);
    const PainterSave saved(painter);
    // The clip is set after both axes are drawn, so it cuts only the trace.
    painter.setClipRect(plot);
    std::vector<QPoint> line(static_cast<std::size_t>(n));
    sfPolylinePoints(line.data(), values, n, plot.left(), plot.top(), plot.left() + plot.width(),
                     plot.top() + plot.height(), -peak, peak);
    sfDrawTrace(painter, line.data(), n, QGuiApplication::palette().color(QPalette::WindowText));
}

void CFftScrollView2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawView(painter, rect());
    const QRect plot = plotRect();
    painter.setClipRect(plot);
    // Playback can put the line beyond the right edge, where the clip hides it. A cursor at index
    // 0 has the pixel kPlotLeft and so shows no line.
    if (shownCount() >= 1 && m_cursorX > kPlotLeft)
        sfXorLine(painter, m_cursorX, plot.top(), plot.top() + plot.height());
}

ValueTable CFftScrollView2::values() const
{
    const int n = shownCount();
    if (n < 1)
        return {};
    const CSfFft *item = spectrum();
    const SfRecord &record = soundFile()->record();
    const SfSpan &span = item->span();
    // Raw data of 1024 values from frame 8000 ends at 9024. Pairs over a region from 8000 to 48000
    // end at 48000, however many values they hold.
    const bool pairs = item->params().workPairs != 0;
    // Raw frames run on from the start whatever the region; pairs cover the
    // range the time axis shows.
    const std::int64_t end = !pairs                    ? std::int64_t(span.start) + n
                             : span.start == span.end ? std::int64_t(span.start) + item->params().Lfft
                                                      : std::int64_t(span.end);
    const ValueOrigin origin{record.name, record.sr, {span.start, end, int(span.channel)}};
    return spectrumWaveValues(origin, item->params().work, n, pairs);
}

FftWaveReading CFftScrollView2::reading() const
{
    FftWaveReading r;
    const CSfFft *item = spectrum();
    const CSfHead *head = soundFile();
    if (!item || !head)
        return r;
    r.fileName = head->record().name;
    r.sr = head->record().sr;
    r.start = item->span().start;
    r.end = item->span().end;
    r.lfft = item->params().Lfft;
    r.values = item->params().work;
    r.count = shownCount();
    r.index = m_cursor.index;
    // The mark is shared between panes and may lie past this one's data: a mark of 900 reads as
    // 511 when 512 values are shown. The inner max keeps the upper bound from dropping below 0
    // when the count is 0. The shared mark itself is not changed here.
    r.mark = std::clamp(host().spectrumStartMark(), 0, std::max(r.count - 1, 0));
    r.mode = m_cursor.mode;
    return r;
}

bool CFftScrollView2::event(QEvent *event)
{
    // The pane's keys come before the accelerators.
    if (event->type() == QEvent::ShortcutOverride && hasData() &&
        waveKeyOf(*static_cast<QKeyEvent *>(event)) != FftWaveKey::Other) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // triggering a shortcut.
        event->accept();
        return true;
    }
    return CBaseScrollView::event(event);
}

void CFftScrollView2::keyPressEvent(QKeyEvent *event)
{
    const FftWaveKey key = waveKeyOf(*event);
    if (!hasData() || !host().hostAlive() || key == FftWaveKey::Other) {
        CBaseScrollView::keyPressEvent(event);
        return;
    }
    FftWaveContext context;
    context.ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    context.values = spectrum()->params().work;
    context.count = shownCount();
    const FftWaveKeyResult result = applyFftWaveKey(key, context, m_cursor, host().spectrumStartMark());
    if (result.stop) {
        if (CSfPlay *player = host().soundPlayer())
            player->stop();
    }
    if (result.play)
        playSpectrumFrames(host(), *spectrum(), this);
    showStatus(localText(fftWaveKeyText(reading())));
    // Taking the pixel from the index again brings the line back from wherever playback left it.
    m_cursorX = pixelOf(m_cursor.index);
    update();
}

void CFftScrollView2::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !hasData() || !plotRect().contains(at)) {
        CBaseScrollView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int n = shownCount();
    const double perPixel = double(n) / std::max(plotRect().width(), 1);
    // Adding 0.5 rounds to the nearest value. With 1024 values over 512 pixels, a click 100 pixels
    // in gives 200.5, which truncates to 200.
    m_cursor.index = std::clamp(int(std::trunc(perPixel * (at.x() - kPlotLeft) + 0.5)), 0, n - 1);
    // The line stays under the pointer, which can differ by rounding from pixelOf() of the chosen
    // index.
    m_cursorX = at.x();
    showStatus(localText(fftWaveClickText(reading())));
    update();
}

void CFftScrollView2::onPlayPosition(const PlayPosition &position)
{
    const CSfFft *item = spectrum();
    const CSfHead *head = soundFile();
    // Positions of other files are ignored. So is an empty region, which has no length to divide
    // by below.
    if (!item || !head || position.file != head->record().fd || item->span().end <= item->span().start)
        return;
    const SfSpan &span = item->span();
    // The time counts from the start of the file, hence the subtraction. For a region from 8000 to
    // 24000 at 16000 Hz, 1.0 s is 8000 frames in, halfway across the plot.
    const double frames = head->record().sr * position.time - span.start;
    m_cursorX = int(std::trunc(double(plotRect().width()) / (span.end - span.start) * frames)) + kPlotLeft;
    update();
}
