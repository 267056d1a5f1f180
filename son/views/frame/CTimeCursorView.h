// The base of the views that measure in time (sonagram and waveform): the
// time cursor and block over the item's task region, moved by the mouse and
// by the subclass's keys, drawn inverted over the plot from the stored state;
// the task command on the block, and the cursor following playback. The
// wheel narrows, widens (around the pointer) and moves the region itself,
// which the subclass then shows anew; Backspace goes back to the region
// before. UI thread only.
#pragma once

#include "CBaseScrollView.h"
#include "TimeCursor.h"
#include "TimeKeyResult.h"
#include "WheelSteps.h"

class CSfHead;

struct SfSpan;

class CTimeCursorView : public CBaseScrollView {
public:
    // contextMenu: the pop-up of the view menu a right click opens.
    CTimeCursorView(ViewHost &host, orux::Document &document, int contextMenu);

    // The cursor state and block edges as they stand (window pixels).
    const TimeCursor &cursor() const { return m_cursor; }
    BlockEdges blockEdges() const { return m_edges; }

    // Activated, the view shows its status text.
    void onActivateView(bool active) override;
    bool commandState(int id, orux::CommandState &state) override;
    bool runCommand(int id) override;

protected:
    // The item's task region; null when the view shows nothing.
    virtual const SfSpan *taskSpan() const = 0;
    // Frames per second of the item's sound file (> 0 when taskSpan is set).
    virtual double sampleRate() const = 0;
    // Writes the cursor state back into the item.
    virtual void storeCursor(const TimeCursor &cursor) = 0;
    // The status text after an action.
    virtual QString statusText() const = 0;
    // The pixel a button press lands on (the waveform snaps to its points).
    virtual int snapPress(int x) { return x; }
    // The sonagram takes the focus on a press and moves the active edge on
    // release; the waveform does neither.
    virtual bool takesFocusOnPress() const { return false; }
    virtual bool releaseMovesEdge() const { return false; }
    // The item's sound file; null when there is none.
    virtual CSfHead *soundFile() const = 0;
    // True for the keys the view answers itself: they come before the
    // accelerators (F6 would move between panes).
    virtual bool ownsKey(const QKeyEvent &) const { return false; }
    // The fewest frames the view can show its analysis of.
    virtual std::uint32_t minimumSpan() const = 0;
    // The item's span has changed: the view starts afresh on it (cursor
    // start state, display data) as when the window opened.
    virtual void spanChanged() = 0;

    // True when the view has an item with a region to measure on.
    bool hasRegion() const;
    TimeAxis timeAxis() const;
    TimeCursor &cursorState() { return m_cursor; }
    BlockEdges &edges() { return m_edges; }
    // The cursor start state: block and cursor at the region's start, the
    // channel from the head selection, the cursor visible.
    void resetCursor(std::int32_t headChannel);
    // Ends an action: settles the state, stores it, shows the status text
    // and repaints the cursor and block as they now stand.
    void finishAction();
    // Stores the state and shows the status without settling it.
    void publish();
    // Ends a key: stores the state when the key was consumed, else ends the
    // action; then stops or starts playback as asked.
    void finishKey(const TimeKeyResult &result);

    bool event(QEvent *event) override;

    void onPlayPosition(const PlayPosition &position) override;
    void paintEvent(QPaintEvent *event) override;
    // Edges and cursor follow the new size (see requestSync).
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Backspace: the region before the last wheel change; false when the
    // item has none to go back to.
    bool restoreRegion();
    // The view shows the item's new span and the head shows it too.
    void showNewSpan();
    void runTask();
    // A new size or a new cursor start: edges and cursor pixel from the
    // frames, then the frames again from the pixels; shows the status text.
    void syncFromFrames();
    // syncFromFrames and a repaint, queued once for any number of requests;
    // nothing while the view is hidden or has no plot.
    void requestSync();
    void drawCursorAndBlock(QPainter &painter, const QRect &plot) const;

    TimeCursor m_cursor;
    BlockEdges m_edges;
    bool m_syncQueued = false;
    WheelSteps m_wheel;
    // The last region change came from the wheel, with no click or key
    // since: further notches belong to the same step back.
    bool m_wheelRun = false;
};
