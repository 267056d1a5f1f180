// SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C, a logout or a closed terminal)
// turned into a call on the UI thread, so that a program can close as the
// user would and ask about unsaved work. The signal handler only writes the
// signal's number into a pipe; a socket notifier reads it in the event loop.
// One object at a time; make and destroy it on the UI thread.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace orux {

class TerminationSignals final : public QObject {
public:
    // handler gets the signal's number, on the UI thread.
    explicit TerminationSignals(std::function<void(int signal)> handler, QObject *parent = nullptr);
    // Gives the three signals their default action again.
    ~TerminationSignals() override;

    // False when the pipe could not be made (the signals keep their default action).
    bool installed() const { return m_notifier != nullptr; }

private:
    void readSignals();

    std::function<void(int)> m_handler;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace orux
