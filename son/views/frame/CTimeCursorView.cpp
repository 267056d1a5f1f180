/*
 * Turns mouse, key, wheel and playback input into changes of one cursor state, held both as window
 * pixels (m_edges, curX) and as frames (blockSt, blockEn, curPos). Mouse actions change pixels and
 * flags, and finishAction then derives the frames, stores them through the subclass and repaints.
 * A resize or a reset goes the other way, from frames to pixels, in a queued call. The wheel and
 * Backspace change the item's span instead, and showNewSpan passes the new region to the subclass,
 * the window title, the tree and the head.
 */
#include "CTimeCursorView.h"

#include "CSfAnalysisItem.h"
#include "CSfHead.h"
#include "SfViewFrames.h"
#include "Document.h"
#include "CSfPlay.h"
#include "HeadWindowPort.h"
#include "PlayPositionEvent.h"
#include "SfSpan.h"
#include "RegionZoom.h"
#include "TaskRegion.h"
#include "ViewHost.h"
#include "resources/son/CommandIds.h"
#include "resources/son/WheelZoom.h"
#include "toolkit/PlotMarkers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

using namespace son_view;

CTimeCursorView::CTimeCursorView(ViewHost &host, orux::Document &document, int contextMenu)
    : CBaseScrollView(host, document, contextMenu)
{
    // Moves without a button choose the block edge the next drag takes.
    setMouseTracking(true);
}

bool CTimeCursorView::hasRegion() const
{
    return GetItem() && taskSpan() && sampleRate() > 0.0;
}

TimeAxis CTimeCursorView::timeAxis() const
{
    const SfSpan *span = taskSpan();
    const QRect plot = plotRect();
    // Without a span the axis is empty: frameAt gives 0 and pixelOf the plot's left edge.
    return span ? TimeAxis(span->start, span->length, plot.width()) : TimeAxis(0, 0, 0);
}

void CTimeCursorView::resetCursor(std::int32_t headChannel)
{
    const SfSpan *span = taskSpan();
    // The defaults put the cursor pixel at the plot's left, where the start frame falls, and drop
    // the edge and moved bits of the old region.
    m_cursor = TimeCursor{};
    m_cursor.blockSt = m_cursor.blockEn = m_cursor.curPos = span ? span->start : 0;
    m_cursor.chan = headChannel;
    m_edges = BlockEdges{};
    storeCursor(m_cursor);
    requestSync();
}

void CTimeCursorView::requestSync()
{
    // The pending call reads the state when it runs, so it covers later requests too. Qt drops it
    // if the view is destroyed first.
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    // Once the frame's layout has settled, and never from a paint.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the checks, so that a run which finds the view hidden or without a
            // plot does not block later requests.
            m_syncQueued = false;
            if (!hasRegion() || !isVisible() || plotRect().width() < 1)
                return;
            syncFromFrames();
            update();
        },
        Qt::QueuedConnection);
}

void CTimeCursorView::publish()
{
    storeCursor(m_cursor);
    showStatus(statusText());
    update();
}

void CTimeCursorView::finishAction()
{
    settleAfterAction(m_cursor, m_edges, timeAxis());
    publish();
}

void CTimeCursorView::finishKey(const TimeKeyResult &result)
{
    if (result.consumed)
        storeCursor(m_cursor);
    else
        finishAction();
    CSfPlay *player = host().soundPlayer();
    if (!player)
        return;
    // Stopping comes first, so a key that asks for both ends the old playback before the new one
    // starts.
    if (result.stop)
        player->stop();
    const CSfHead *head = soundFile();
    if (!result.play || !head)
        return;
    const TimePlayRequest &request = *result.play;
    HeadWindowPort *headPort = host().headPort();
    QObject *headWindow = request.toHead && headPort ? headPort->headWindow() : nullptr;
    // The view's channel is what it plays where the device cannot take them all.
    const SfSpan *span = taskSpan();
    // Each receiver is null unless asked for: the head window needs toHead and a head port, this
    // view needs positions.
    player->play(head->record(), request.first, request.last, headWindow, request.positions ? this : nullptr,
                 request.loop, span ? static_cast<int>(span->channel) : kAllChannels);
}

namespace {

// isRegionBackKey compares this constant with Qt's key codes, so the two must stay equal.
static_assert(son_wheel::kRegionBackKey == Qt::Key_Backspace);

// The cast is unchecked: callers must test for a key event type first. Backspace with a modifier
// does not count.
bool isRegionBackKey(const QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == son_wheel::kRegionBackKey && key->modifiers() == Qt::NoModifier;
}

} // namespace

bool CTimeCursorView::event(QEvent *event)
{
    // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of firing a
    // shortcut bound to it.
    if (event->type() == QEvent::ShortcutOverride && hasRegion() &&
        (ownsKey(*static_cast<QKeyEvent *>(event)) || isRegionBackKey(event))) {
        event->accept();
        return true;
    }
    // Done ahead of the Backspace branch, which returns early: the first notch after any key or
    // click must open a new step back.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        m_wheelRun = false;
    // Backspace is used up even when there is no earlier region to restore.
    if (event->type() == QEvent::KeyPress && hasRegion() && isRegionBackKey(event)) {
        restoreRegion();
        event->accept();
        return true;
    }
    return CBaseScrollView::event(event);
}

void CTimeCursorView::wheelEvent(QWheelEvent *event)
{
    const SfSpan *span = taskSpan();
    const CSfHead *head = soundFile();
    auto *item = dynamic_cast<CSfAnalysisItem *>(GetItem());
    if (!hasRegion() || !head || !item) {
        event->ignore();
        return;
    }
    // Accepted before it is known whether the region changes, so a notch at the file's end does
    // not pass on to the parent widget.
    event->accept();
    const WheelTurn turn = m_wheel.take(*event);
    const auto fileLength = sfViewFrames(head->record());
    const FrameRange shown{span->start, span->end};
    FrameRange range = shown;
    // Zooming comes before moving, so a turn with both moves by a share of the new length. The
    // anchor is read from the axis still on screen.
    if (turn.zoom != 0) {
        const std::uint32_t anchor = timeAxis().frameAt(qRound(event->position().x()));
        range = zoomRange(range, anchor, turn.zoom, minimumSpan(), fileLength);
    }
    if (turn.move != 0)
        range = moveRange(range, turn.move, fileLength);
    // Widening a region that already spans the file gives the same range; returning here records
    // no step and leaves the run flag alone.
    if (range == shown)
        return;
    // Notches after the first continue its step: three in a row are undone by one Backspace.
    item->changeSpan(range.start, range.end,
                     m_wheelRun ? CSfAnalysisItem::SpanStep::Continued : CSfAnalysisItem::SpanStep::New);
    m_wheelRun = true;
    showNewSpan();
}

bool CTimeCursorView::restoreRegion()
{
    auto *item = dynamic_cast<CSfAnalysisItem *>(GetItem());
    if (!item || !item->restoreSpan())
        return false;
    showNewSpan();
    return true;
}

void CTimeCursorView::showNewSpan()
{
    // The window and the tree name the region shown.
    if (CSfBase *item = GetItem()) {
        if (document())
            document()->setTitle(item->label());
        host().itemRelabelled(item);
    }
    // The order matters: the subclass restarts on the new span, the region is then copied to the
    // head selection, and only after that is the head told to look at it.
    spanChanged();
    UpdateHeadSelection();
    if (HeadWindowPort *head = host().headPort())
        head->selectionChanged();
}

void CTimeCursorView::syncFromFrames()
{
    // The way back from pixels snaps the frames to what a pixel can name. With 10000 frames from 0
    // over 500 pixels, frame 4711 falls on offset 236 (235.55 rounded) and becomes frame 4720.
    const TimeAxis axis = timeAxis();
    m_edges.left = axis.pixelOf(m_cursor.blockSt);
    m_edges.right = axis.pixelOf(m_cursor.blockEn);
    m_cursor.curX = axis.pixelOf(m_cursor.curPos);
    m_cursor.curPos = axis.frameAt(m_cursor.curX);
    m_cursor.blockSt = axis.frameAt(m_edges.left);
    m_cursor.blockEn = axis.frameAt(m_edges.right);
    storeCursor(m_cursor);
    showStatus(statusText());
}

void CTimeCursorView::onActivateView(bool active)
{
    CBaseScrollView::onActivateView(active);
    if (active && host().hostAlive() && hasRegion())
        showStatus(statusText());
}

void CTimeCursorView::resizeEvent(QResizeEvent *event)
{
    CBaseScrollView::resizeEvent(event);
    requestSync();
}

void CTimeCursorView::paintEvent(QPaintEvent *)
{
    if (!hasRegion())
        return;
    QPainter painter(this);
    drawView(painter, rect());
    // The cursor and block go on top.
    drawCursorAndBlock(painter, plotRect());
}

void CTimeCursorView::drawCursorAndBlock(QPainter &painter, const QRect &plot) const
{
    if (!(m_cursor.flags & CF_VISIBLE))
        return;
    painter.setClipping(false);
    // A cursor on the plot's left border is not drawn.
    if (m_cursor.curX > plot.left())
        sfXorLine(painter, m_cursor.curX, plot.top(), plot.bottom());
    // The right edge is exclusive: edges 100 and 110 invert columns 100 to 109, and equal edges
    // draw nothing.
    if (m_edges.right > m_edges.left) {
        painter.save();
        // This mode inverts the pixels already there and ignores the fill colour, so the plot must
        // be painted first.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(QRect(QPoint(m_edges.left, plot.top()), QPoint(m_edges.right - 1, plot.bottom() - 1)),
                         Qt::black);
        painter.restore();
    }
}

void CTimeCursorView::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !hasRegion() || !plotRect().contains(at))
        return;
    if (takesFocusOnPress())
        setFocus(Qt::MouseFocusReason);
    const int x = snapPress(at.x());
    // settleAfterAction acts on these bits, so those of the previous action must go first.
    m_cursor.flags &= ~(CF_BLOCK_MOVED | CF_CURSOR_MOVED);
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift extends the block by the edge that the last move without a button made active; the
        // cursor stays where it is.
        moveActiveEdge(m_cursor.flags, m_edges, x);
        m_cursor.flags |= CF_BLOCK_MOVED;
    } else {
        // Both edges collapse onto the press, and a following drag pulls the active one away.
        m_edges.left = m_edges.right = x;
        m_cursor.curX = x;
        m_cursor.flags |= CF_BLOCK_MOVED | CF_CURSOR_MOVED;
    }
    finishAction();
}

void CTimeCursorView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Moves outside the plot are dropped, so a drag that leaves it keeps the edge at the last
    // pixel handled inside.
    if (!hasRegion() || !plotRect().contains(at))
        return;
    if (!(event->buttons() & Qt::LeftButton)) {
        m_cursor.flags &= ~(CF_BLOCK_MOVED | CF_CURSOR_MOVED);
        m_cursor.flags = chooseActiveEdge(m_cursor.flags, at.x(), m_edges);
        return;
    }
    moveActiveEdge(m_cursor.flags, m_edges, at.x());
    // The drag moves the block, not the cursor: were the press's cursor bit
    // kept, the block's frames would stay collapsed under a block on screen.
    m_cursor.flags = (m_cursor.flags & ~CF_CURSOR_MOVED) | CF_BLOCK_MOVED;
    finishAction();
}

void CTimeCursorView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !releaseMovesEdge() || !hasRegion() || !plotRect().contains(at))
        return;
    // The moved bits stay as the press or drag left them: after a plain click the block still
    // collapses onto the cursor, after a drag it follows the edges.
    moveActiveEdge(m_cursor.flags, m_edges, at.x());
    finishAction();
}

void CTimeCursorView::onPlayPosition(const PlayPosition &position)
{
    if (!hasRegion())
        return;
    // Only the pixel follows playback. The next settled action takes curPos from it, while a sync
    // puts the pixel back from curPos.
    m_cursor.curX = timeAxis().pixelOfPlayTime(position.time, sampleRate());
    storeCursor(m_cursor);
    update();
}

bool CTimeCursorView::commandState(int id, orux::CommandState &state)
{
    if (id == son_id::kViewTask)
        return true;
    return CBaseScrollView::commandState(id, state);
}

bool CTimeCursorView::runCommand(int id)
{
    if (id != son_id::kViewTask)
        return CBaseScrollView::runCommand(id);
    runTask();
    return true;
}

void CTimeCursorView::runTask()
{
    const SfSpan *span = taskSpan();
    // The dialog cannot show a region past its last frame; it would move it.
    if (!host().hasTaskDialog() || !hasRegion() || span->end > kTaskRegionLastFrame)
        return;
    TaskRegion region;
    region.sr = float(sampleRate());
    region.minimum = std::int32_t(span->start);
    region.maximum = std::int32_t(span->end);
    region.spare = std::int32_t(span->length);
    region.start = std::int32_t(m_cursor.blockSt);
    region.end = std::int32_t(m_cursor.blockEn);
    region.length = region.end - region.start;
    // Nothing has been changed up to here, so a false return leaves cursor and block as they were.
    if (!host().runTaskDialog(this, region))
        return;
    m_cursor.blockSt = m_cursor.curPos = std::uint32_t(region.start);
    m_cursor.blockEn = std::uint32_t(region.end);
    const TimeAxis axis = timeAxis();
    // Truncated, unlike in syncFromFrames: an offset of 235.55 gives 235 here and 236 there.
    m_edges.left = axis.pixelOf(m_cursor.blockSt, false);
    m_edges.right = axis.pixelOf(m_cursor.blockEn, false);
    if (region.start == region.end)
        m_cursor.curX = m_edges.left;
    // Not finishAction: settling would read curPos back from its pixel and could lose the exact
    // frame the dialog gave.
    publish();
}
