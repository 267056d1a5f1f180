/*
 * Turns play-position events into log entries and lets tests wait for them and search them. Posted
 * events stay in Qt's queue until deliverUntil() sends them, so the log grows on the thread that
 * waits and needs no lock. A window holds the log by reference, so the log must outlive it.
 */
#include "PlayWindow.h"

#include <QCoreApplication>

#include <algorithm>
#include <thread>

bool PlayWindow::event(QEvent *event)
{
    const PlayPositionEvent *message = PlayPositionEvent::from(event);
    if (!message)
        return QObject::event(event);
    m_log.push_back({this, message->code(), message->position()});
    return true;
}

bool deliverUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        QCoreApplication::sendPostedEvents();
        // Checked after delivery and before the deadline, so even a zero timeout gets one full
        // try.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<int> codesOf(const PlayMessages &log, const PlayWindow *window)
{
    std::vector<int> codes;
    for (const PlayMessage &message : log)
        if ((!window || message.window == window) && message.code != PlayCode::Refresh)
            codes.push_back(static_cast<int>(message.code));
    return codes;
}

bool received(const PlayMessages &log, PlayCode code, const PlayWindow *window)
{
    return std::any_of(log.begin(), log.end(), [&](const PlayMessage &message) {
        return message.code == code && (!window || message.window == window);
    });
}

void ensureApplication()
{
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "son_playback_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}
