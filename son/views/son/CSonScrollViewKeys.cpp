// The sonagram pane's keys: which key is which, and carrying out what the
// key table answers (playback, the data-log line, the stored state).
#include "CSfPlay.h"
#include "CSfSon.h"
#include "CSonScrollView.h"
#include "SonTexts.h"
#include "ViewHost.h"

#include <QKeyEvent>

namespace {

// Digits count only from the keypad, and those in the top row give Other. Ctrl+P gives Other while
// Ctrl+A is the only form of A that counts. Shift is not looked at here; it reaches the key table
// through keyContext.
SonKey sonKeyOf(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    const bool ctrl = held.testFlag(Qt::ControlModifier);
    const bool keypad = held.testFlag(Qt::KeypadModifier);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4: return SonKey::PlayAll;
    case Qt::Key_Escape:
    case Qt::Key_F7: return SonKey::Stop;
    case Qt::Key_0: return keypad ? SonKey::Stop : SonKey::Other;
    case Qt::Key_1: return keypad ? SonKey::ToBlockStart : SonKey::Other;
    case Qt::Key_2: return keypad ? SonKey::ToBlockEnd : SonKey::Other;
    case Qt::Key_Space: return SonKey::Space;
    case Qt::Key_End: return SonKey::End;
    case Qt::Key_Home: return SonKey::Home;
    case Qt::Key_Left: return SonKey::Left;
    case Qt::Key_Right: return SonKey::Right;
    case Qt::Key_A: return ctrl ? SonKey::SelectAll : SonKey::Other;
    case Qt::Key_P: return ctrl ? SonKey::Other : SonKey::PlayPiece;
    case Qt::Key_W: return SonKey::Log;
    case Qt::Key_F6: return SonKey::PlayBlock;
    case Qt::Key_F8: return SonKey::PlayFromCursor;
    default: return SonKey::Other;
    }
}

} // namespace

// Defaults stand in for what is absent: without an item lfft stays 0, which makes a piece empty so
// that nothing is played, and without a player playWithCursor is false.
SonKeyContext CSonScrollView::keyContext(const QKeyEvent &event) const
{
    SonKeyContext context;
    context.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    context.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    context.axis = timeAxis();
    if (const CSfSon *item = sonagram())
        context.lfft = item->params().Lfft;
    const CSfPlay *player = host().soundPlayer();
    context.playWithCursor = player && player->settings().PlayWithCursor != 0;
    return context;
}

// Uses the same mapping as keyPressEvent but not its region and host checks, so a key can be owned
// and still be passed to the base class.
bool CSonScrollView::ownsKey(const QKeyEvent &event) const { return sonKeyOf(event) != SonKey::Other; }

void CSonScrollView::keyPressEvent(QKeyEvent *event)
{
    const SonKey key = sonKeyOf(*event);
    if (!hasRegion() || !host().hostAlive() || key == SonKey::Other) {
        CTimeCursorView::keyPressEvent(event);
        return;
    }
    // The key table works on this copy. Cursor and edges are written back before finishKey runs,
    // so whatever it reads from the view is already the new state; m_playToggle is changed
    // directly through its reference.
    SonCursor state{cursor(), blockEdges()};
    const SonKeyResult result = applySonKey(key, keyContext(*event), state, m_playToggle);
    cursorState() = state.cursor;
    edges() = state.edges;
    finishKey(result);
    // After the status text, so that a line not kept stays said.
    if (result.log)
        writeLogLine();
}

void CSonScrollView::writeLogLine()
{
    const CSfSon *item = sonagram();
    if (!item)
        return;
    const SfRmsRecord &rms = item->rms();
    // Converts the cursor's pixel into an RMS column, kept within the curve. With 200 columns over
    // 400 pixels, a cursor 101 pixels into the plot gives 50.5 + 0.5, so column 51.
    const int column = rmsIndexAt(cursor().curX, rms.count, timeAxis().plotWidth());
    const float level = rms.count > 0 ? rms.values[column] : 0.0f;
    const SfSpecParams &p = item->params();
    host().appendToDataLog(sonLogLine(region(), p.Lfft, p.IWin, cursor().curPos, level));
}
