// The waveform view's keys: which key is which, and carrying out what the
// key table answers (playback, the stored state, the status text).
#include "CSfHead.h"
#include "CSfPlay.h"
#include "CSfWav.h"
#include "CWavScrollView.h"
#include "ViewHost.h"

#include <QKeyEvent>

namespace {

WaveKey waveKeyOf(const QKeyEvent &event)
{
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4: return WaveKey::PlayAll;
    case Qt::Key_Escape:
    case Qt::Key_F7: return WaveKey::Stop;
    // Qt gives both zeros the same key code; only the keypad modifier tells them apart, and the
    // zero of the main row stays Other.
    case Qt::Key_0: return event.modifiers().testFlag(Qt::KeypadModifier) ? WaveKey::Stop : WaveKey::Other;
    case Qt::Key_Space: return WaveKey::Space;
    case Qt::Key_End: return WaveKey::End;
    case Qt::Key_Home: return WaveKey::Home;
    case Qt::Key_Left: return WaveKey::Left;
    case Qt::Key_Right: return WaveKey::Right;
    case Qt::Key_A: return ctrl ? WaveKey::SelectAll : WaveKey::Other;
    case Qt::Key_F6: return WaveKey::PlayBlock;
    case Qt::Key_F8: return WaveKey::PlayFromCursor;
    default: return WaveKey::Other;
    }
}

} // namespace

WaveKeyContext CWavScrollView::keyContext(const QKeyEvent &event) const
{
    WaveKeyContext context;
    context.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    context.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    // Points and axis are taken together, so the key code works with one plot width when it goes
    // from index to pixel to frame.
    context.points = points();
    context.axis = timeAxis();
    context.sr = sampleRate();
    if (const CSfWav *item = waveform())
        context.values = item->display().data.get();
    // A negative length is held to 0 before the cast, since -1 would turn into 4294967295 frames.
    // A length of 0 makes cursor steps silent.
    if (const CSfHead *head = soundFile())
        context.fileLength = std::uint32_t(std::max<std::int64_t>(head->record().len, 0));
    const CSfPlay *player = host().soundPlayer();
    context.playWithCursor = player && player->settings().PlayWithCursor != 0;
    return context;
}

// Uses the same table as keyPressEvent, so the keys claimed here are those handled there.
bool CWavScrollView::ownsKey(const QKeyEvent &event) const { return waveKeyOf(event) != WaveKey::Other; }

void CWavScrollView::keyPressEvent(QKeyEvent *event)
{
    // Without a region or a living host there is no state to work on, so the base class gets the
    // key.
    if (!hasRegion() || !host().hostAlive()) {
        CTimeCursorView::keyPressEvent(event);
        return;
    }
    const WaveKey key = waveKeyOf(*event);
    // The key works on a copy of the cursor, edges and index, but the shared toggle is passed by
    // reference and changes at once.
    WaveCursor state{cursor(), blockEdges(), m_index};
    const WaveKeyResult result = applyWaveKey(key, keyContext(*event), state, host().wavePlayToggle());
    cursorState() = state.cursor;
    edges() = state.edges;
    m_index = state.index;
    // Called after the copy is written back, so whatever it stores or shows reflects the new
    // state.
    finishKey(result);
    // Other leaves position and edges as they were, and the base class still gets its turn.
    if (key == WaveKey::Other)
        CTimeCursorView::keyPressEvent(event);
}
