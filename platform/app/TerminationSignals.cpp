/*
 * Carries signals out of the handler through a non-blocking pipe. writeSignal() puts the number in
 * as one byte, the notifier wakes the event loop, and readSignals() passes each byte to the
 * callback. The pipe is global because a signal handler receives no object pointer.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace orux {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Read end, write end; the handler may only touch what is async-signal-safe.
int g_pipe[2] = {-1, -1};

void writeSignal(int number)
{
    // write() may change errno, which the interrupted code might be about to read.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds a pending signal of the same meaning.
    if (::write(g_pipe[1], &byte, 1) < 0) {
    }
    errno = saved;
}

void setAction(void (*action)(int))
{
    struct sigaction what {};
    what.sa_handler = action;
    sigemptyset(&what.sa_mask);
    what.sa_flags = SA_RESTART;
    for (int number : kSignals)
        ::sigaction(number, &what, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
    // Non-blocking matters at both ends: the handler must not stall on a full pipe, and the read
    // loop must end on an empty one.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);
    setAction(writeSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The handler goes first, so that no later signal is written to a closed descriptor.
    setAction(SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::readSignals()
{
    unsigned char byte = 0;
    while (::read(g_pipe[0], &byte, 1) == 1)
        m_handler(byte);
}

} // namespace orux
