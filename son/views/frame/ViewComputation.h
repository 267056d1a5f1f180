// The one long computation of an analysis window (a sonagram, an averaged
// spectrum), run on a thread of its own so that the window and the program
// stay at hand. While it runs, every pane of the window shows the wait
// cursor and takes no input of its own: Esc cancels, other keys and clicks
// are dropped (never kept for later), Tab and the accelerators work as
// ever. Its progress text goes to the information box; the text never
// outlives the computation. Destroying it (the window closes, the program
// ends) cancels a running computation. UI thread only.
#pragma once

#include "AnalysisProgress.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

class ViewHost;
class QWidget;

namespace orux {
class View;
}

class ViewComputation : public QObject {
public:
    enum class State {
        Idle,      // not started
        Running,   // the worker computes
        Ended,     // the worker returned by itself (done or failed)
        Cancelled, // Esc stopped it; the window shows nothing
    };
    // Runs on the worker thread; counts its steps in progress and honours
    // its cancel request.
    using Work = std::function<void(SfAnalysisProgress &progress)>;
    // The progress text for the steps done so far; empty shows nothing new.
    using ProgressText = std::function<QString(const SfAnalysisProgress &progress)>;

    // view: the pane that computes; the wait cursor and the input rule
    // cover every pane of its document. host: the information box.
    ViewComputation(orux::View &view, ViewHost &host);
    // Cancels a running computation within one of its steps, waits for the
    // worker and takes back the progress text.
    ~ViewComputation() override;
    ViewComputation(const ViewComputation &) = delete;
    ViewComputation &operator=(const ViewComputation &) = delete;

    // Starts work unless it is running: when the window opens, and again for
    // each new region the window is to show. Every pollMs the progress text goes to
    // the information box when it changed, or when another text replaced it
    // while the focus is in the window. When work has returned by
    // itself, the progress text is taken back and ended runs (UI thread).
    // Esc shows cancelledText instead.
    void start(Work work, int pollMs, ProgressText progressText, QString cancelledText, std::function<void()> ended);

    State state() const { return m_state; }
    bool running() const { return m_state == State::Running; }

    // Esc: stops the computation within one of its steps and says so.
    void cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();
    void showProgress();
    // The keyboard focus is in one of the window's panes.
    bool hasFocus() const;
    // Waits for the worker, restores the panes' cursors and input, and
    // takes back the progress text.
    void finish(State state);
    void stopWorker();
    // Clears the information box when it still shows the progress text.
    void withdrawProgress();

    orux::View &m_view;
    ViewHost &m_host;
    SfAnalysisProgress m_progress;
    std::atomic<bool> m_workDone{false};
    std::thread m_worker;
    QTimer m_poll;
    ProgressText m_progressText;
    QString m_cancelledText;
    std::function<void()> m_ended;
    QString m_shown; // the progress text last shown
    QList<QPointer<QWidget>> m_panes;
    State m_state = State::Idle;
};
