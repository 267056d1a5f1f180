/*
 * Draws the current sound file's overview with its selection band and cursor, and turns mouse,
 * wheel, key and dialog input into changes of one HeadState. That state is stored with the file's
 * task: a handler loads it, changes its copy and hands it to publish, which stores it, queues a
 * repaint and shows the status text. The selection is held twice, as frames and as pixel edges;
 * the edges fit only one window width and are recomputed from the frames. m_keepMarks tells the
 * next paint to use the stored marks as they are; without it paintEvent rebuilds them.
 */
#include "CHeadWnd.h"

#include "CSfHead.h"
#include "SfViewFrames.h"
#include "CSfPlay.h"
#include "CueMarks.h"
#include "HeadKeyMap.h"
#include "HeadKeys.h"
#include "HeadOverview.h"
#include "HeadPainter.h"
#include "HeadStatusText.h"
#include "HeadValues.h"
#include "MessageBox.h"
#include "MetadataInfoText.h"
#include "OverviewCache.h"
#include "PlayPositionEvent.h"
#include "ReadOnlyMedium.h"
#include "RegionZoom.h"
#include "TaskRegion.h"
#include "ViewHost.h"
#include "resources/son/CommandIds.h"
#include "resources/son/HeadTexts.h"
#include "resources/son/ViewLayout.h"
#include "resources/son/ShellTexts.h"
#include "resources/son/WheelZoom.h"
#include "toolkit/SfChannelReader.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

using namespace son_view;

namespace {

QString localText(const std::string &text) { return QString::fromLocal8Bit(text.data(), qsizetype(text.size())); }

// The frames of the fewest pixels a wheel-narrowed selection keeps, so that
// its band stays in sight.
std::uint32_t leastSelection(const HeadPlot &shown)
{
    // Multiplied in 64 bits, since a long file's frame count times the pixels can exceed 32. The
    // division rounds up: a product of 1000 over a width of 300 gives (1000 + 299) / 300 = 4
    // frames. The result is at least 1, and the width must not be zero, so callers test
    // shown.empty() first.
    const std::uint64_t frames = std::uint64_t(shown.length()) * son_wheel::kHeadMinimumPixels;
    return std::uint32_t(std::max<std::uint64_t>((frames + std::uint64_t(shown.width()) - 1) / std::uint64_t(shown.width()), 1));
}

} // namespace

CHeadWnd::CHeadWnd(ViewHost &host, QWidget *bar) : QFrame(bar), m_host(host)
{
    setObjectName(QString::number(son_id::kHeadWindow));
    setWindowTitle(QString::fromUtf8(son_shell_text::kHeadWindowText));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is down, and mouseMoveEvent could not
    // choose the active edge under a hovering pointer.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

CHeadWnd::~CHeadWnd()
{
    // The player posts to this window until it stops; it must not outlive it.
    if (CSfPlay *player = m_host.soundPlayer())
        player->stop();
}

HeadWindowPort *makeHeadWindow(ViewHost &host, QWidget *bar) { return new CHeadWnd(host, bar); }

CSfHead *CHeadWnd::currentHead() const { return m_host.currentHead(); }

// Recomputes the band for the present width and stores it, so that the paint queued below finds
// finished marks.
void CHeadWnd::selectionChanged()
{
    if (CSfHead *head = currentHead()) {
        const HeadState state = rebuiltState();
        storeHeadState(state, head->record().task);
        // paintEvent rebuilds the marks whenever the head differs from m_drawn; noting the head
        // here lets it accept the state just stored.
        m_drawn = head;
        showStatus(state);
    }
    m_keepMarks = true;
    update();
}

// The frames are the lasting values and stay untouched; only the edges and the cursor are derived
// from them. With an empty plot there are no pixels to map to, and the stored state is returned as
// it is.
HeadState CHeadWnd::rebuiltState() const
{
    HeadState state = loadState();
    const HeadPlot shown = plot();
    if (shown.empty())
        return state;
    state.edges.left = shown.pixelOf(state.start);
    state.edges.right = shown.pixelOf(state.end);
    state.curX = shown.left();
    return state;
}

// Only the size of the contents rectangle goes in, so plot coordinates start at 0,0 inside the
// border. paintEvent translates the painter and clientPoint shifts mouse points to match.
HeadPlot CHeadWnd::plot() const
{
    const CSfHead *head = currentHead();
    if (!head)
        return HeadPlot(0, 0, 0, 0);
    const SfRecord &record = head->record();
    const QRect client = contentsRect();
    return HeadPlot(client.width(), client.height(), sfViewFrames(record), record.nch);
}

HeadState CHeadWnd::loadState() const
{
    const CSfHead *head = currentHead();
    return head ? loadHeadState(head->record().task, head->record().nch) : HeadState{};
}

// The state is stored before the repaint is queued, because paintEvent reads it back from the
// file. The flag keeps that paint from moving the cursor to the left edge.
void CHeadWnd::publish(const HeadState &state)
{
    CSfHead *head = currentHead();
    if (!head)
        return;
    storeHeadState(state, head->record().task);
    m_keepMarks = true;
    update();
    showStatus(state);
}

void CHeadWnd::showStatus(const HeadState &state)
{
    const CSfHead *head = currentHead();
    if (head)
        m_host.setInfoText(localText(headStatusText(head->record(), state)));
}

QPoint CHeadWnd::clientPoint(const QPointF &widgetPoint) const
{
    return widgetPoint.toPoint() - contentsRect().topLeft();
}

// Paints in layers: frame, overview, cue marks, and the selection and cursor on top.
void CHeadWnd::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    CSfHead *head = currentHead();
    const HeadPlot shown = plot();
    if (!head || shown.empty())
        return;
    const QRect client(QPoint(0, 0), contentsRect().size());
    QPainter painter(this);
    painter.translate(contentsRect().topLeft());
    painter.setClipRect(client);
    SfRecord &record = head->record();
    // 88200 frames at a rate of 44100 give 2.0 seconds; a rate of 0 gives 0.0 instead of a
    // division by zero.
    const double seconds = record.sr > 0 ? double(shown.length()) / record.sr : 0.0;
    paintHeadOverview(painter, client, shown, HeadOverview(record, head->overviewWidth(), record.headMethod),
                      seconds);
    drawCueMarks(painter, QRect(shown.left(), shown.top(), shown.width(), shown.height()),
                 placeCueMarks(head->metadata().cues, 0, shown.length(), shown.left(), shown.width()));
    HeadState state = loadState();
    if (!m_keepMarks || head != m_drawn) {
        // A repaint of its own rebuilds the band from the frames and puts the
        // cursor back on the left edge. The band is as the last size or
        // selection change left it, and so is the status text it showed.
        state = rebuiltState();
        storeHeadState(state, record.task);
    }
    // The flag serves a single paint. The next one that no action announced rebuilds the marks.
    m_keepMarks = false;
    m_drawn = head;
    paintHeadMarks(painter, shown, state);
}

void CHeadWnd::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    selectionChanged();
}

void CHeadWnd::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint at = clientPoint(event->position());
    const HeadPlot shown = plot();
    if (!currentHead() || shown.empty())
        return;
    if (event->button() != Qt::LeftButton || !shown.contains(at.x(), at.y())) {
        // A click on the axes or the margin selects nothing, but the panel
        // turns to the head at once, not with the next move over the plot.
        showStatus(loadState());
        return;
    }
    HeadState state = loadState();
    // Copied before the edges change, since settleSelection is given the old edges along with the
    // new state.
    const BlockEdges before = state.edges;
    state.curX = at.x();
    // The edge is chosen from the old edges, before either moves. With Shift that edge then jumps
    // to the pointer; otherwise both collapse onto it, and a drag opens the selection from there.
    state.flags = chooseActiveEdge(state.flags & ~CF_BLOCK_MOVED, at.x(), state.edges);
    if (event->modifiers() & Qt::ShiftModifier)
        moveActiveEdge(state.flags, state.edges, at.x());
    else
        state.edges.left = state.edges.right = at.x();
    state.flags |= CF_BLOCK_MOVED;
    state.chan = shown.channelAt(at.y());
    settleSelection(state, before, shown);
    publish(state);
}

// Moves outside the plot are ignored, so a drag that leaves it keeps the last position reached
// inside.
void CHeadWnd::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = clientPoint(event->position());
    const HeadPlot shown = plot();
    if (!currentHead() || shown.empty() || !shown.contains(at.x(), at.y()))
        return;
    HeadState state = loadState();
    const BlockEdges before = state.edges;
    if (event->buttons() & Qt::LeftButton) {
        // The edge taken at the press stays the one dragged, even past the
        // other edge.
        moveActiveEdge(state.flags, state.edges, at.x());
        state.flags |= CF_BLOCK_MOVED;
        state.chan = shown.channelAt(at.y());
    } else {
        // With no left button down, only the choice of active edge follows the pointer; the edges,
        // cursor and channel stay.
        state.flags = chooseActiveEdge(state.flags, at.x(), state.edges);
    }
    settleSelection(state, before, shown);
    publish(state);
}

// applyHeadKey works on local copies of the state and the toggle. A dry run returns before they
// are written back, so asking whether a key is consumed changes nothing, and the real key press
// afterwards starts from the same values.
HeadKeyResult CHeadWnd::runKey(const QKeyEvent &event, bool dryRun)
{
    const CSfHead *head = currentHead();
    if (!head)
        return {};
    HeadState state = loadState();
    bool toggle = m_playToggle;
    HeadKeyContext context;
    context.shift = event.modifiers() & Qt::ShiftModifier;
    context.ctrl = event.modifiers() & Qt::ControlModifier;
    context.sr = head->record().sr;
    const CSfPlay *player = m_host.soundPlayer();
    context.playWithCursor = player && player->settings().PlayWithCursor != 0;
    const HeadKeyResult result = applyHeadKey(headKeyOf(event.key(), event.modifiers()), context, plot(), state, toggle);
    if (dryRun || !result.consumed)
        return result;
    m_playToggle = toggle;
    if (result.changed)
        publish(state);
    // Stopping comes before playing, so a key that asks for both ends the old playback and not the
    // new one.
    if (result.stop && m_host.soundPlayer())
        m_host.soundPlayer()->stop();
    if (result.play)
        play(*result.play);
    return result;
}

void CHeadWnd::keyPressEvent(QKeyEvent *event)
{
    if (!runKey(*event, false).consumed)
        QFrame::keyPressEvent(event);
}

void CHeadWnd::wheelEvent(QWheelEvent *event)
{
    const HeadPlot shown = plot();
    if (!currentHead() || shown.empty()) {
        event->ignore();
        return;
    }
    event->accept();
    // Taken before any return below, so that the small steps of a trackpad add up even when this
    // event completes no notch.
    const WheelTurn turn = m_wheel.take(*event);
    HeadState state = loadState();
    // An end before the start counts as an empty selection at the start; the unsigned length would
    // otherwise wrap to a huge value.
    const FrameRange selected{state.start, std::max(state.start, state.end)};
    FrameRange range = selected;
    if (range.length() == 0) {
        // Nothing selected yet: the wheel narrows the whole file; there is
        // nothing to move.
        if (turn.zoom == 0)
            return;
        range = {0, shown.length()};
    }
    if (turn.zoom != 0) {
        const std::uint32_t anchor = shown.frameAt(clientPoint(event->position()).x());
        range = zoomRange(range, anchor, turn.zoom, leastSelection(shown), shown.length());
    }
    if (turn.move != 0)
        range = moveRange(range, turn.move, shown.length());
    // Covers events without a whole notch and ranges already at their limit: nothing is stored or
    // repainted.
    if (range == selected)
        return;
    // Kept in frames, as the task command does, so that notch after notch
    // does not drift by the pixels' rounding.
    state.start = range.start;
    state.end = range.end;
    state.edges.left = shown.pixelOf(state.start);
    state.edges.right = shown.pixelOf(state.end);
    publish(state);
}

void CHeadWnd::play(const HeadPlayRequest &request)
{
    CSfPlay *player = m_host.soundPlayer();
    if (const CSfHead *head = currentHead(); head && player)
        player->play(head->record(), request.first, request.last, request.positions ? this : nullptr, nullptr,
                     request.loop);
}

bool CHeadWnd::event(QEvent *event)
{
    if (const PlayPositionEvent *played = PlayPositionEvent::from(event)) {
        const CSfHead *head = currentHead();
        // Positions that belong to another file are swallowed without moving this file's cursor.
        if (head && played->position().file == head->record().fd)
            showPlayPosition(played->position().time);
        return true;
    }
    // The keys of the table come here before the main window's shortcuts
    // (F6 would else switch panes).
    if (event->type() == QEvent::ShortcutOverride && runKey(*static_cast<QKeyEvent *>(event), true).consumed) {
        // Accepting the override makes Qt deliver the key as an ordinary key press, and
        // keyPressEvent then carries it out.
        event->accept();
        return true;
    }
    return QFrame::event(event);
}

// Stores the state itself instead of calling publish, whose status text would take the place of
// the play time. The head is used only under a plot that is not empty, which implies a current
// file.
void CHeadWnd::showPlayPosition(double seconds)
{
    CSfHead *head = currentHead();
    const HeadPlot shown = plot();
    if (!shown.empty()) {
        HeadState state = loadState();
        state.curX = shown.pixelOfPlayTime(seconds, head->record().sr);
        storeHeadState(state, head->record().task);
        m_keepMarks = true;
        update();
    }
    m_host.setInfoText(localText(headPlayText(seconds)));
}

void CHeadWnd::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = m_host.headMenu();
    if (!menu)
        return;
    // A menu opened from the keyboard has no pointer position to use, so it appears just inside
    // the top left corner.
    const QPoint inside = contentsRect().topLeft() + QPoint(son_view::kKeyboardMenuOffset, son_view::kKeyboardMenuOffset);
    menu->exec(event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(inside) : event->globalPos());
}

void CHeadWnd::showInfo()
{
    const CSfHead *head = currentHead();
    if (head)
        orux::messageBox(localText(headInfoText(head->record(), loadState(), std::max(plot().width(), 0)) +
                                   metadataInfoText(head->metadata(), head->record().sr)),
                         orux::MessageIcon::Information);
}

// Returns the current head, or null without one, whether or not the dialog was shown or confirmed;
// only a confirmed dialog changes the selection.
CSfBase *CHeadWnd::runTask()
{
    CSfHead *head = currentHead();
    if (!head || !m_host.hasTaskDialog())
        return head;
    const SfRecord &record = head->record();
    HeadState state = loadState();
    TaskRegion region;
    region.sr = float(record.sr);
    region.minimum = 0;
    const std::int32_t last = taskRegionFrame(sfViewFrames(record));
    region.maximum = region.spare = last;
    region.start = taskRegionFrame(state.start);
    region.end = taskRegionFrame(state.end);
    region.length = region.end - region.start;
    if (!m_host.runTaskDialog(this, region))
        return head;
    const HeadPlot shown = plot();
    // The dialog's values may be reversed or out of range. With last at 1000, a start of 1200 and
    // an end of -5 become the selection 0 to 1000.
    const auto frameOf = [&](std::int32_t frame) { return std::uint32_t(std::clamp(frame, 0, last)); };
    state.start = frameOf(std::min(region.start, region.end));
    state.end = frameOf(std::max(region.start, region.end));
    state.edges.left = shown.pixelOf(state.start);
    state.edges.right = shown.pixelOf(state.end);
    publish(state);
    return head;
}

void CHeadWnd::setMethod(std::int32_t commandId)
{
    CSfHead *head = currentHead();
    if (!head || (commandId != kHeadMethodWave && commandId != kHeadMethodRms))
        return;
    SfRecord &record = head->record();
    record.headMethod = commandId;
    // Makes the repaint rebuild the marks, which also returns the cursor to the left edge. repaint
    // draws at once, before the method is written to disk.
    m_keepMarks = false;
    repaint();
    setFocus(Qt::OtherFocusReason);
    // A failed write keeps the method only until the program ends.
    if (!isReadOnlyMedium(record.name))
        storeOverviewMethod(overviewCacheName(QFile::decodeName(record.name)), commandId);
}

bool CHeadWnd::hasValues() const
{
    const CSfHead *head = currentHead();
    return head && HeadOverview(head->record(), head->overviewWidth(), kHeadMethodWave).count() > 0;
}

// A selection for which headSampleRange gives a range yields the samples of the selected channel.
// Otherwise the table holds the envelopes of all channels over the whole file.
ValueTable CHeadWnd::values() const
{
    if (!hasValues())
        return {};
    const CSfHead *head = currentHead();
    const SfRecord &record = head->record();
    // The numbers are the waveform envelope's whichever curve is drawn.
    const HeadOverview overview(record, head->overviewWidth(), kHeadMethodWave);
    const int columns = overview.count() / 2;
    const std::uint32_t length = sfViewFrames(record);
    const HeadState state = loadState();
    const HeadSampleRange range = headSampleRange(state.start, state.end, length, columns);
    if (range.start < range.end) {
        const int count = int(range.end - range.start);
        // Zero-filled, so that a frame the read leaves unwritten shows as 0.
        std::vector<float> samples(static_cast<std::size_t>(count), 0.0f);
        sfReadChannel(sfSampleSource(record), samples.data(), count, range.start, state.chan);
        return headSampleValues({record.name, record.sr, {range.start, range.end, state.chan}}, samples.data(),
                                count);
    }
    std::vector<const float *> envelopes;
    for (int c = 0; c < record.nch; ++c)
        envelopes.push_back(overview.curve(c));
    return headOverviewValues({record.name, record.sr, {0, length, 0}}, envelopes.data(), record.nch, columns);
}

// False tells the caller that the command is not one of this window's; a known command is answered
// even when it is disabled.
bool CHeadWnd::commandState(int id, orux::CommandState &state)
{
    if (id != son_id::kCopyValues && id != son_id::kExportValues)
        return false;
    state.enabled = hasValues();
    return true;
}

bool CHeadWnd::runCommand(int id)
{
    switch (id) {
    case son_id::kCopyValues: m_host.copyValues(values()); return true;
    case son_id::kExportValues: m_host.exportValues(*this, values()); return true;
    default: return false;
    }
}
