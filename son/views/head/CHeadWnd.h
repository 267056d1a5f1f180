// The head window: the content of the head bar. It draws the overview of the
// project tree's current sound file with the head selection as an inverted
// band and the cursor line, lets the user select with the mouse and the
// keys, plays the file or the selection with its cursor following, and
// carries out the head menu's information, task and method commands and,
// while it has the focus, "Copy Values" and "Export Values...". The
// wheel narrows and widens the selection around the pointer; Shift+wheel and
// the horizontal wheel move it. The selection lives in the sound file, so it
// follows the current file. UI thread only.
#pragma once

#include "HeadPlot.h"
#include "HeadState.h"
#include "HeadWindowPort.h"
#include "CommandTarget.h"
#include "WheelSteps.h"

#include <QFrame>

class CSfHead;
class ViewHost;
struct HeadKeyResult;
struct HeadPlayRequest;
struct ValueTable;

class CHeadWnd : public QFrame, public HeadWindowPort, public orux::CommandTarget {
public:
    // A bordered white child of bar named "1001" with the text "HeadWnd"
    // that takes the focus by click and by tab.
    CHeadWnd(ViewHost &host, QWidget *bar);
    // Stops the player, which posts play positions to this window.
    ~CHeadWnd() override;

    QWidget *headWindow() override { return this; }
    void selectionChanged() override;
    void showInfo() override;
    CSfBase *runTask() override;
    void setMethod(std::int32_t commandId) override;

    // The plot for the current file at the window's present size; an empty
    // plot without a current file.
    HeadPlot plot() const;

    bool commandState(int id, orux::CommandState &state) override;
    bool runCommand(int id) override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The band follows the new size, and the status text with it.
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    CSfHead *currentHead() const;
    // The current file's state, its channel within the file's channels.
    HeadState loadState() const;
    // Stores state in the current file, shows the status text and repaints
    // the band and cursor as state has them.
    void publish(const HeadState &state);
    void showStatus(const HeadState &state);
    // The current file's state with the band edges from its frames at the
    // present size and the cursor on the left edge.
    HeadState rebuiltState() const;
    // A mouse point in client coordinates (inside the border).
    QPoint clientPoint(const QPointF &widgetPoint) const;
    // The key table's answer for event, on the current state (copies when
    // dryRun, for the shortcut check).
    HeadKeyResult runKey(const QKeyEvent &event, bool dryRun);
    // The numbers of the current file for "Copy Values" (HeadValues.h);
    // none without a file or an overview.
    bool hasValues() const;
    ValueTable values() const;
    void play(const HeadPlayRequest &request);
    void showPlayPosition(double seconds);

    ViewHost &m_host;
    // The file drawn last: a repaint for another file always starts afresh.
    const CSfHead *m_drawn = nullptr;
    // Set by actions: the next repaint shows band and cursor as stored
    // instead of rebuilding them from the frames.
    bool m_keepMarks = false;
    // Space plays while set and stops while clear; set, so the first Space plays.
    bool m_playToggle = true;
    WheelSteps m_wheel;
};

// The head window for host inside bar; bar owns it.
HeadWindowPort *makeHeadWindow(ViewHost &host, QWidget *bar);
