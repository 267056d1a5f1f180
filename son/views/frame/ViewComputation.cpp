#include "ViewComputation.h"

#include "View.h"
#include "ViewHost.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

#include <utility>

namespace {

bool isKey(const QEvent *event, int key) { return static_cast<const QKeyEvent *>(event)->key() == key; }

// Keys that only move the focus between the window's panes and the rest of
// the program.
bool movesFocus(const QEvent *event) { return isKey(event, Qt::Key_Tab) || isKey(event, Qt::Key_Backtab); }

} // namespace

ViewComputation::ViewComputation(orux::View &view, ViewHost &host) : m_view(view), m_host(host)
{
    connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
}

ViewComputation::~ViewComputation()
{
    // The panes go with the window; only the worker and the text are left.
    if (m_state != State::Running)
        return;
    m_progress.requestCancel();
    stopWorker();
    withdrawProgress();
}

void ViewComputation::start(Work work, int pollMs, ProgressText progressText, QString cancelledText,
                            std::function<void()> ended)
{
    if (m_state == State::Running)
        return;
    // A new region starts afresh; the worker of the last run has ended.
    m_progress.reset();
    m_workDone.store(false, std::memory_order_relaxed);
    m_panes.clear();
    m_progressText = std::move(progressText);
    m_cancelledText = std::move(cancelledText);
    m_ended = std::move(ended);
    m_state = State::Running;
    if (orux::Document *document = m_view.document()) {
        for (orux::View *pane : document->views()) {
            m_panes.append(pane);
            pane->setCursor(Qt::WaitCursor);
            pane->installEventFilter(this);
        }
    }
    m_worker = std::thread([this, work = std::move(work)] {
        work(m_progress);
        m_workDone.store(true, std::memory_order_release);
    });
    showProgress();
    m_poll.start(pollMs);
}

void ViewComputation::poll()
{
    if (m_state != State::Running)
        return;
    if (!m_workDone.load(std::memory_order_acquire)) {
        showProgress();
        return;
    }
    finish(State::Ended);
    if (m_ended)
        m_ended();
}

void ViewComputation::showProgress()
{
    const QString text = m_progressText ? m_progressText(m_progress) : QString();
    if (text.isEmpty())
        return;
    // A text queued by another view (the head bar publishing the new
    // selection) may land after the first progress text, and the next one
    // can be many seconds away: while the user stays in this window, its
    // progress is what the box shows.
    const bool overwritten = m_host.infoText() != text && hasFocus();
    if (text == m_shown && !overwritten)
        return;
    m_shown = text;
    m_host.setInfoText(text);
}

bool ViewComputation::hasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && std::any_of(m_panes.cbegin(), m_panes.cend(),
                                [focus](const QPointer<QWidget> &pane) { return pane == focus; });
}

void ViewComputation::cancel()
{
    if (m_state != State::Running)
        return;
    m_progress.requestCancel();
    m_shown.clear(); // replaced below, not withdrawn
    finish(State::Cancelled);
    m_host.setInfoText(m_cancelledText);
}

void ViewComputation::finish(State state)
{
    stopWorker();
    m_state = state;
    for (const QPointer<QWidget> &pane : std::as_const(m_panes)) {
        if (!pane)
            continue;
        pane->removeEventFilter(this);
        pane->unsetCursor();
    }
    withdrawProgress();
}

void ViewComputation::stopWorker()
{
    m_poll.stop();
    if (m_worker.joinable())
        m_worker.join();
}

void ViewComputation::withdrawProgress()
{
    if (!m_shown.isEmpty() && m_host.hostAlive() && m_host.infoText() == m_shown)
        m_host.setInfoText({});
    m_shown.clear();
}

bool ViewComputation::eventFilter(QObject *watched, QEvent *event)
{
    if (m_state != State::Running)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Esc is the window's while it computes, whatever the accelerators say.
        if (!isKey(event, Qt::Key_Escape))
            return false;
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (isKey(event, Qt::Key_Escape)) {
            event->accept();
            cancel();
            return true;
        }
        if (movesFocus(event))
            return false;
        event->accept();
        return true;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        event->accept();
        return true;
    default: return false;
    }
}
