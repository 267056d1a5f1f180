/*
 * Shows live sound as level bars, an XY plot, waveforms, spectra and sonagrams, and stores the
 * incoming bytes of a recording. The frame and the live traces are painted into m_image, which has
 * the size of the widget in device pixels; paintEvent copies it to the screen, redrawing the frame
 * first when it is stale or of the wrong size. For a buffer, processBuffer makes the spectra and
 * the pitch that drawBuffer then paints, while recordBytes appends the raw block to m_store and
 * marks lost frames. captureStarted sizes the buffers for the transform length, so it has to run
 * before the first drawBuffer.
 */
#include "osc/COruxOscView.h"

#include "MessageBox.h"
#include "osc/OscFrame.h"
#include "osc/OscLevel.h"
#include "osc/OscParamRules.h"
#include "osc/OscSettings.h"
#include "osc/OscSpectrumMath.h"
#include "osc/OscText.h"
#include "osc/WavWriter.h"
#include "resources/osc/OscLook.h"
#include "resources/osc/OscRecordTexts.h"
#include "resources/osc/OscTexts.h"
#include "toolkit/NoteName.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/PowerSpectrum.h"
#include "toolkit/TextFormat.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStatusTipEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

COruxOscView::COruxOscView(QWidget *parent, osc::CaptureEngine::TickSource ticks, std::uint64_t recordLimit)
    : QWidget(parent), m_recordLimit(recordLimit), m_engine(m_params, *this, std::move(ticks)),
      m_peakColour(osc_look::kPeakPen.r, osc_look::kPeakPen.g, osc_look::kPeakPen.b)
{
    // Qt then skips erasing the background, which is fine because paintEvent covers the whole
    // widget with the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    const std::string folder = osc::recordingFolder();
    // Leftover takes are offered before m_store is created on the same folder, so this view's own
    // take cannot be among them.
    osc::offerLeftoverTakes(this, folder);
    m_store.emplace(folder);
    osc::loadOscParams(m_params);
    if (const std::vector<std::string> reset = osc::resetOutOfRange(m_params); !reset.empty()) {
        QStringList names;
        for (const std::string &name : reset)
            names << QString::fromStdString(name);
        orux::messageBox(QString::fromUtf8(osc_text::kSettingsOutOfRange).arg(names.join(QStringLiteral(", "))),
                         orux::MessageIcon::Warning);
    }
    // Comes after loading and the range check, so the engine takes over parameters that have
    // already been corrected.
    m_engine.refresh();
}

COruxOscView::~COruxOscView()
{
    // Capture stops first, so no further block reaches the store while its recording is being
    // offered. If offerRecording returns false, the store is told to keep what it has.
    m_engine.stop();
    if (!offerRecording())
        m_store->keep();
    osc::saveOscParams(m_params);
}

void COruxOscView::repaintAll()
{
    m_frameStale = true;
    update();
}

QSize COruxOscView::deviceSize() const
{
    const double ratio = devicePixelRatioF();
    // Rounded up so that the image covers a partly used last pixel: a width of 101 at ratio 1.5 is
    // 151.5 and gives 152.
    return {static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio))};
}

void COruxOscView::paintEvent(QPaintEvent *)
{
    // The size is compared here as well because moving to a screen with another ratio changes the
    // device size even when the logical size stays.
    if (m_frameStale || m_image.size() != deviceSize())
        drawFrame();
    QPainter dc(this);
    // Pixel for pixel in the device's own coordinates: drawn through the
    // logical ones, a ratio of 1.5 would take Qt's slow scaling path.
    const qreal ratio = m_image.devicePixelRatio();
    dc.setTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    dc.drawImage(QRectF(QPointF(0, 0), QSizeF(m_image.size())), m_image, QRectF(m_image.rect()));
}

void COruxOscView::resizeEvent(QResizeEvent *)
{
    m_frameStale = true;
}

void COruxOscView::showEvent(QShowEvent *)
{
    // Index 0 is white and 255 black, so higher values give darker sonagram points.
    for (int i = 0; i < 256; ++i)
        m_greys[static_cast<std::size_t>(i)] = qRgb(255 - i, 255 - i, 255 - i);
    m_frameStale = true;
}

void COruxOscView::drawFrame()
{
    m_frameStale = false;
    if (m_image.size() != deviceSize()) {
        m_image = QImage(deviceSize(), QImage::Format_RGB32);
        m_image.setDevicePixelRatio(devicePixelRatioF());
    }
    // An image of zero size, or one that could not be allocated, is null and cannot be painted on;
    // the other drawing methods make the same test.
    if (m_image.isNull())
        return;
    m_panels = layoutPanels();
    // The new frame paints over the old readouts, so what they remember of their last drawing no
    // longer matches the image.
    for (osc::BarState &bar : m_bars)
        bar.readout.forget();
    m_pitchReadout.forget();
    m_lostReadout.forget();
    QPainter dc(&m_image);
    dc.setFont(font());
    osc::drawOscFrame(dc, rect(), m_panels, m_engine.working(), palette());
}

osc::OscPanels COruxOscView::layoutPanels() const
{
    const QFontMetrics metrics(font());
    const osc::OscTextSizes text{metrics.horizontalAdvance(osc_text::kLabelSample), metrics.height(),
                                 metrics.horizontalAdvance(osc_text::kDbfs), metrics.height()};
    return osc::oscLayout(width(), height(), text);
}

// Draws the frame into an image of its own at logical size, leaving m_image, m_panels and the
// readouts untouched.
QImage COruxOscView::staticFrame() const
{
    QImage image(size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter dc(&image);
    dc.setFont(font());
    osc::drawOscFrame(dc, rect(), layoutPanels(), m_engine.working(), palette());
    return image;
}

void COruxOscView::captureRefreshed()
{
    m_fullScale = osc::fullScale(m_engine.working().bps);
    // Starts at the bottom of the range, so the first real sample can replace it.
    for (osc::BarState &bar : m_bars)
        bar.maximum = -m_fullScale;
    // The count of averaged spectra starts again, because drawSpectrum gets it as the number of
    // buffers so far.
    m_meanFrames = 0;
}

bool COruxOscView::captureStarted()
{
    const auto lfft = static_cast<std::size_t>(m_engine.working().lfft);
    m_points.assign(lfft, QPoint());
    m_binOffsets.assign(lfft / 2, 0);
    // No panel has this width, so updateBinOffsets fills the table anew even when only the
    // transform length has changed.
    m_binWidth = -1;
    m_column = QImage(1, static_cast<int>(lfft), QImage::Format_RGB32);
    // False when the one-pixel-wide sonagram column, as high as the transform length, could not be
    // allocated.
    return !m_column.isNull();
}

// Transforms the samples in specL, and in specR for stereo, in place, so the waveforms have to
// come from waveL and waveR. The pitch is taken from the left channel alone.
void COruxOscView::processBuffer()
{
    const osc::OscWorking &w = m_engine.working();
    osc::CaptureArrays &a = m_engine.arrays();
    sfSpectrumLib(a.specL.data(), w.lfft, 1);
    osc::floorLevels(a.specL.data(), w.lfft / 2);
    if (w.nch == 2) {
        sfSpectrumLib(a.specR.data(), w.lfft, 1);
        osc::floorLevels(a.specR.data(), w.lfft / 2);
    }
    // The hold values are still those of the previous buffer here.
    const float *values = w.fftPeakHold != 0 ? a.hold.data() : a.specL.data();
    m_pitch = osc::spectrumPitch(values, w.lfft / 2, w.sr, w.lfft);
}

void COruxOscView::recordBytes(const orux::audio::AudioBlock &block)
{
    const osc::OscWorking &w = m_engine.working();
    const std::uint64_t limit = std::min(osc::takeByteLimit(w.blockAlign), m_recordLimit);
    // Taken before append, which moves the end of the store: this is the frame number at which the
    // block begins.
    const std::uint64_t firstFrame = m_store->size() / static_cast<std::uint64_t>(w.blockAlign);
    switch (m_store->append(block.data, block.filled, w.blockAlign, limit)) {
    case osc::StoreAppend::Stored:
        break;
    case osc::StoreAppend::Full:
        // Unlike a failure, a full store does not return: part of the block may have been stored,
        // and a gap inside that part still needs its mark.
        endRecording(QString::fromUtf8(osc_text::kStoreFull));
        break;
    case osc::StoreAppend::Failed:
        endRecording(QString::fromUtf8(osc_text::kStoreFailed).arg(QString::fromStdString(m_store->error())));
        return;
    }
    // lostAt is a byte offset in the block. With 4 bytes per frame and 4000 bytes stored before,
    // lostAt 80 is frame 1000 + 20 = 1020. A gap beyond the bytes that were stored gets no mark.
    const std::uint64_t gapFrame = firstFrame + block.lostAt / static_cast<std::uint32_t>(w.blockAlign);
    if (block.lostFrames > 0 && block.lostAt < block.filled && gapFrame * w.blockAlign < m_store->size())
        markGap({gapFrame, block.lostFrames});
}

void COruxOscView::markGap(const osc::GapMark &gap)
{
    if (!m_store->markGap(gap)) {
        endRecording(QString::fromUtf8(osc_text::kStoreFailed).arg(QString::fromStdString(m_store->error())));
        return;
    }
    // The whole gap so far: one that spans buffers grows its mark piece by piece.
    const osc::GapMark &whole = m_store->gaps().back();
    const double sr = m_engine.working().sr;
    const QString line = QString::fromUtf8(osc_text::kGapFilled)
                             .arg(whole.frames)
                             .arg(static_cast<double>(whole.frames) / sr, 0, 'f', 3)
                             .arg(static_cast<double>(whole.frame) / sr, 0, 'f', 3);
    // The frame shows it in its status bar; a view on its own has none.
    QStatusTipEvent tip(line);
    // sendEvent delivers before it returns, so the event can live on the stack.
    QCoreApplication::sendEvent(window(), &tip);
}

void COruxOscView::drawBuffer()
{
    // A buffer that comes before the first paint after a resize gets its frame first.
    if (m_frameStale || m_image.size() != deviceSize())
        drawFrame();
    if (m_image.isNull())
        return;
    const osc::OscWorking &w = m_engine.working();
    osc::CaptureArrays &a = m_engine.arrays();
    QPainter dc(&m_image);
    dc.setFont(font());
    const QPalette &pal = palette();
    // The bin table must match the present panel width before the traces read it through t.
    updateBinOffsets();
    const osc::TraceContext t{w, pal, m_engine.now(), m_points.data(), m_binOffsets.data()};
    const osc::OscPanels &p = m_panels;
    const auto lfft = static_cast<std::size_t>(w.lfft);
    const bool stereo = w.nch == 2;

    osc::drawLevelBar(dc, t, p.barL, p.clipL, false, a.waveL.data(), m_fullScale, m_bars[0]);
    if (stereo) {
        osc::drawLevelBar(dc, t, p.barR, p.clipR, true, a.waveR.data(), m_fullScale, m_bars[1]);
        osc::drawXY(dc, t, p.xy, a.waveL.data(), a.waveR.data());
    }
    osc::drawWaveform(dc, t, p.waveL, a.waveL.data());
    if (stereo)
        osc::drawWaveform(dc, t, p.waveR, a.waveR.data());
    // Counted once per buffer and before both spectra, so left and right get the same count and
    // the first buffer counts as 1.
    ++m_meanFrames;
    osc::drawSpectrum(dc, t, p.specL, a.specL.data(), a.hold.data(), a.holdTicks.data(), m_meanFrames,
                      m_peakColour);
    // hold and holdTicks keep both channels in one array each, with the right channel's values
    // starting at lfft.
    if (stereo)
        osc::drawSpectrum(dc, t, p.specR, a.specR.data(), a.hold.data() + lfft, a.holdTicks.data() + lfft,
                          m_meanFrames, m_peakColour);
    // Called once per buffer, since each call uses up part of the amount due; both sonagrams then
    // advance equally.
    const int columns = sonagramColumns();
    osc::drawSonagramColumn(m_image, m_column, t, p.sonL, a.specL.data(), m_greys.data(), columns);
    if (stereo)
        osc::drawSonagramColumn(m_image, m_column, t, p.sonR, a.specR.data(), m_greys.data(), columns);
    drawPitch(dc);
    drawLostFrames(dc);
    dc.end();
    update();
}

int COruxOscView::sonagramColumns()
{
    m_sonagramDue += m_image.devicePixelRatio();
    const auto columns = static_cast<int>(m_sonagramDue);
    m_sonagramDue -= columns;
    return columns;
}

void COruxOscView::updateBinOffsets()
{
    const osc::OscWorking &w = m_engine.working();
    const int width = m_panels.specL.width();
    if (width == m_binWidth)
        return;
    m_binWidth = width;
    // Both spectrum panels have the same width, so one table serves both.
    const int c = osc::drawnBins(w.lfft, w.fmax, w.sr);
    const osc::BinAxis axis{static_cast<osc::FreqScale>(w.fftXScale), 0, width, c,
                            static_cast<double>(w.sr) / w.lfft};
    // Bins lie sr / lfft apart: at 48000 Hz and 4096 points bin 100 is at about 1172 Hz. The axis
    // turns that into a pixel offset from the panel's left edge.
    for (int i = 0; i < c; ++i)
        m_binOffsets[static_cast<std::size_t>(i)] = axis.x(i);
}

void COruxOscView::drawPitch(QPainter &dc)
{
    const QString text =
        m_pitch == osc::kNoPitch
            ? QString::fromUtf8(osc_text::kNoPitch)
            : QString::fromStdString(formatC(
                  osc_text::kPitch, m_pitch,
                  sfNoteName(m_pitch, osc_look::kPitchReference, osc_look::kPitchNaming).c_str()));
    dc.setPen(palette().color(QPalette::WindowText));
    const osc::OscRect &xy = m_panels.xy;
    // Starts half a text line below the XY panel, and drawLostFrames starts two lines below it.
    // With a height of 20 the pitch covers 10 to 30 and the loss begins at 40, so they do not
    // overlap.
    m_pitchReadout.draw(dc, xy.left + xy.width() / 2, xy.bottom + dc.fontMetrics().height() / 2, text,
                        osc::HAnchor::Centre, osc::VAnchor::Top, palette().color(QPalette::Window));
}

void COruxOscView::drawLostFrames(QPainter &dc)
{
    const std::uint64_t lost = m_engine.lostFrames();
    // No loss since the start: the text of an earlier run goes.
    const QString text =
        lost == 0 ? QString()
                  : QString::fromStdString(formatC(osc_text::kLostFrames, static_cast<unsigned long long>(lost)));
    const osc::OscRect &xy = m_panels.xy;
    m_lostReadout.draw(dc, xy.left + xy.width() / 2, xy.bottom + 2 * dc.fontMetrics().height(), text,
                       osc::HAnchor::Centre, osc::VAnchor::Top, palette().color(QPalette::Window));
}

// Rewinds the store even when there is no image to paint on; the pitch readout is then drawn again
// on the existing picture.
void COruxOscView::captureRewound()
{
    m_store->rewind();
    if (m_image.isNull())
        return;
    QPainter dc(&m_image);
    dc.setFont(font());
    drawPitch(dc);
    dc.end();
    update();
}

namespace {

bool isMarkerKey(int key)
{
    return key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left || key == Qt::Key_Right;
}

} // namespace

bool COruxOscView::event(QEvent *event)
{
    // The marker keys are the view's before any shortcut of a host frame.
    if (event->type() == QEvent::ShortcutOverride && isMarkerKey(static_cast<QKeyEvent *>(event)->key())) {
        // Accepting the override makes Qt send the key as an ordinary key press, which brings it
        // to keyPressEvent instead of triggering a shortcut.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void COruxOscView::keyPressEvent(QKeyEvent *event)
{
    if (isMarkerKey(event->key())) {
        moveMarker(event->key());
        return;
    }
    if (event->key() == Qt::Key_Space) {
        // Space while recording switches to monitoring.
        if (m_engine.isRunning())
            stop();
        else
            startMonitoring();
    }
    // Space also goes on to the base class, while the marker keys have returned above.
    QWidget::keyPressEvent(event);
}

void COruxOscView::moveMarker(int key)
{
    const osc::OscRect &s = m_panels.specL;
    if (m_image.isNull())
        return;
    // A negative position means the marker has not been placed yet, so it starts at the left edge
    // of the left spectrum.
    if (m_markerX < 0)
        m_markerX = s.left;
    QPainter dc(&m_image);
    // Drawing the same XOR line twice restores the pixels beneath it, so the old line is removed
    // before m_markerX changes.
    if (m_markerDrawn)
        sfXorLine(dc, m_markerX, s.top, s.bottom);
    if (key == Qt::Key_Home)
        m_markerX = s.left;
    else if (key == Qt::Key_End)
        m_markerX = s.right - 1;
    else
        m_markerX = std::clamp(m_markerX + (key == Qt::Key_Left ? -1 : 1), s.left, s.right);
    sfXorLine(dc, m_markerX, s.top, s.bottom);
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        m_markerDrawn = true;
    dc.end();
    update();
}
