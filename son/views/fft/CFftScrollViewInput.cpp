// The spectrum pane's keys and mouse: which key is which, carrying out what
// the key table answers (playback, the data-log line, the cursor's
// frequency and status text), the cursor click and the band dragged with
// Ctrl.
#include "CFftScrollView.h"

#include "CSfFft.h"
#include "CSfHead.h"
#include "CSfPlay.h"
#include "FftPlayback.h"
#include "FftStatusText.h"
#include "ViewHost.h"
#include "resources/son/ViewLayout.h"

#include <QKeyEvent>
#include <QMouseEvent>

using son_view::kPlotLeft;
using son_view::kPlotTop;

namespace {

// Modifiers play no part here, so a key is claimed with or without Ctrl; keyPressEvent() passes
// Ctrl on separately.
FftKey fftKeyOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_F7: return FftKey::Stop;
    case Qt::Key_End: return FftKey::End;
    case Qt::Key_Home: return FftKey::Home;
    case Qt::Key_Left: return FftKey::Left;
    case Qt::Key_Right: return FftKey::Right;
    case Qt::Key_Up: return FftKey::Up;
    case Qt::Key_Down: return FftKey::Down;
    case Qt::Key_G: return FftKey::Harmonic;
    case Qt::Key_W: return FftKey::Log;
    case Qt::Key_F4: return FftKey::Play;
    default: return FftKey::Other;
    }
}

} // namespace

bool CFftScrollView::event(QEvent *event)
{
    // The pane's keys come before the accelerators.
    if (event->type() == QEvent::ShortcutOverride && hasSpectrum() &&
        fftKeyOf(*static_cast<QKeyEvent *>(event)) != FftKey::Other) {
        // Once the override is accepted, Qt sends the key to keyPressEvent() and no accelerator
        // fires.
        event->accept();
        return true;
    }
    return CBaseScrollView::event(event);
}

void CFftScrollView::keyPressEvent(QKeyEvent *event)
{
    const FftKey key = fftKeyOf(*event);
    if (!hasSpectrum() || !host().hostAlive() || key == FftKey::Other) {
        CBaseScrollView::keyPressEvent(event);
        return;
    }
    const CSfFft *item = spectrum();
    const SfSpecParams &p = item->params();
    const FftPlotGeometry plot = geometry();
    FftKeyContext context;
    context.ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    context.values = p.spectrum;
    context.count = p.Lfft / 2;
    context.bins = plot.bins;
    context.floor = p.Floor;
    context.plotTop = plot.top;
    context.plotBottom = plot.bottom;
    // The key table works on a copy of the cursor. It must be stored back before carryOut(), which
    // reads the cursor and the current bin afresh.
    FftCursor state = cursor();
    const FftKeyResult result = applyFftKey(key, context, state);
    storeCursor(state);
    carryOut(result);
}

void CFftScrollView::carryOut(const FftKeyResult &result)
{
    // Stop and play leave the cursor as it was, so they return without a new frequency, repaint or
    // status text. Stop wins if both are set.
    if (result.stop || result.play) {
        if (result.stop) {
            if (CSfPlay *player = host().soundPlayer())
                player->stop();
        } else {
            playSpectrumFrames(host(), *spectrum(), this);
        }
        return;
    }
    if (!result.update)
        return;
    const CSfFft *item = spectrum();
    const SfSpecParams &p = item->params();
    // The frequency has to be renewed before the log line is written, because appendLogLine()
    // takes it from m_frequency.
    m_frequency = fftCursorFrequency(cursor(), p.spectrum, p.Lfft / 2, soundFile()->record().sr, p.Lfft);
    if (result.log)
        appendLogLine();
    update();
    showCursorStatus();
}

void CFftScrollView::appendLogLine()
{
    const CSfFft *item = spectrum();
    const SfSpecParams &p = item->params();
    const FftRegion region{item->span().start, item->span().end, int(item->span().channel)};
    // The level is that of the cursor's bin itself, even when peak mode has moved the frequency to
    // a point between bins.
    const FftCursorReading reading{p.curBin, m_frequency, p.spectrum[p.curBin]};
    // A closed or failing log is reported to the user by the program.
    host().appendToDataLog(fftLogLine(soundFile()->record(), region, p, reading));
}


void CFftScrollView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !hasSpectrum()) {
        CBaseScrollView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    const bool inside = plotRect().contains(at);
    SfSpecParams &p = spectrum()->params();
    // Only a plain click inside the plot moves the cursor. With Ctrl held the press just starts a
    // band, and the cursor keeps its bin.
    if (inside && !event->modifiers().testFlag(Qt::ControlModifier)) {
        const FftClick click = fftClickBin(geometry(), at.x());
        p.curBin = click.bin;
        p.curX = click.x;
        // Peak mode is switched off before the frequency is computed, so a click reads the bin's
        // own frequency with no parabolic offset.
        m_peakMode = false;
        m_frequency = fftCursorFrequency(cursor(), p.spectrum, p.Lfft / 2, soundFile()->record().sr, p.Lfft);
    }
    // Any left press drops the previous band; the release stores the new one and sets the flag
    // again.
    p.selFlags &= ~kSfTaskBandSelected;
    // A press outside the plot starts the band at the plot's top left corner, so both corners
    // begin at a point of the plot.
    const QPoint corner = inside ? at : QPoint(kPlotLeft, kPlotTop);
    m_bandFrom = m_bandTo = corner;
    update();
    showCursorStatus();
}

void CFftScrollView::mouseMoveEvent(QMouseEvent *event)
{
    // Moves outside the plot are ignored, so the far corner of a band stays at the last position
    // seen inside.
    if (!hasSpectrum() || !plotRect().contains(event->position().toPoint()))
        return;
    if (event->buttons().testFlag(Qt::LeftButton) && event->modifiers().testFlag(Qt::ControlModifier)) {
        m_bandTo = event->position().toPoint();
        update();
    }
    showCursorStatus();
}

void CFftScrollView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !hasSpectrum()) {
        CBaseScrollView::mouseReleaseEvent(event);
        return;
    }
    SfSpecParams &p = spectrum()->params();
    // The corners are pixels until here. The band is kept as frequencies and levels, which do not
    // depend on the window's size.
    const FftBand band = fftBandOf(geometry(), {m_bandFrom.x(), m_bandFrom.y(), m_bandTo.x(), m_bandTo.y()});
    p.selLowFreq = float(band.lowFrequency);
    p.selHighFreq = float(band.highFrequency);
    p.selLowLevel = float(band.lowLevel);
    p.selHighLevel = float(band.highLevel);
    p.selFlags |= kSfTaskBandSelected;
    update();
}
