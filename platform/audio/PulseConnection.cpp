/*
 * Runs libpulse's threaded main loop and keeps one context on it, made by connect() and replaced
 * once it is no longer ready. Waiting works as with a condition variable: callers hold the lock,
 * wait() gives it up while asleep, and callbacks on the loop's thread call signal(). A timer
 * bounds each sleep but only signals too, so waking says nothing about the reason and callers test
 * their condition again.
 */
#include "platform/audio/PulseConnection.h"

#include "resources/audio/AudioTexts.h"

#include <pulse/pulseaudio.h>

namespace orux::audio {

namespace {

void contextStateChanged(pa_context *, void *userdata)
{
    static_cast<PulseConnection *>(userdata)->signal();
}

void deadlineReached(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *userdata)
{
    static_cast<PulseConnection *>(userdata)->signal();
}

} // namespace

PulseConnection::PulseConnection()
{
    m_mainloop = pa_threaded_mainloop_new();
    // A null m_mainloop marks the failure from here on: connect() answers NoServer and Lock does
    // nothing.
    if (m_mainloop && pa_threaded_mainloop_start(m_mainloop) < 0) {
        pa_threaded_mainloop_free(m_mainloop);
        m_mainloop = nullptr;
    }
}

PulseConnection::~PulseConnection()
{
    if (!m_mainloop)
        return;
    pa_threaded_mainloop_lock(m_mainloop);
    dropContext();
    pa_threaded_mainloop_unlock(m_mainloop);
    // Stopping joins the loop's thread, which needs the lock to finish, so the lock must be
    // released before.
    pa_threaded_mainloop_stop(m_mainloop);
    pa_threaded_mainloop_free(m_mainloop);
}

PulseConnection::Lock::Lock(PulseConnection &connection) : m_mainloop(connection.m_mainloop)
{
    if (m_mainloop)
        pa_threaded_mainloop_lock(m_mainloop);
}

PulseConnection::Lock::~Lock()
{
    if (m_mainloop)
        pa_threaded_mainloop_unlock(m_mainloop);
}

AudioError PulseConnection::connect()
{
    if (!m_mainloop)
        return AudioError::NoServer;
    // A zero time means that no wait has run out yet. After one ran out at 10 s, a call at 11.5 s
    // is refused, even with a ready context, and one at 12 s goes on.
    if (m_unanswered != Clock::time_point{} && Clock::now() - m_unanswered < kAnswerTimeout)
        return AudioError::NoAnswer;
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        return AudioError::None;
    // A context that has failed cannot be connected again, so a new one takes its place.
    dropContext();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_mainloop), audio_text::kClientName);
    if (!m_context)
        return AudioError::NoServer;
    pa_context_set_state_callback(m_context, contextStateChanged, this);
    // The server comes from PULSE_SERVER or the client configuration.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        dropContext();
        return AudioError::NoServer;
    }
    const Clock::time_point until = deadline();
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            return AudioError::None;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            dropContext();
            return AudioError::NoServer;
        }
        if (!wait(until)) {
            dropContext();
            return AudioError::NoAnswer;
        }
    }
}

pa_mainloop_api *PulseConnection::api() const
{
    return pa_threaded_mainloop_get_api(m_mainloop);
}

bool PulseConnection::wait(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
        m_unanswered = Clock::now();
        return false;
    }
    // A timer on the main loop wakes this wait should no callback do so.
    pa_mainloop_api *loop = api();
    // The deadline is on the steady clock but the timer takes wall-clock time, so the time left is
    // added to the present time of day.
    struct timeval when {};
    pa_timeval_add(pa_gettimeofday(&when), static_cast<pa_usec_t>(left.count()));
    pa_time_event *timer = loop->time_new(loop, &when, deadlineReached, this);
    pa_threaded_mainloop_wait(m_mainloop);
    loop->time_free(timer);
    // Also true when the timer woke it; the next call then finds no time left and answers false.
    return true;
}

void PulseConnection::signal()
{
    pa_threaded_mainloop_signal(m_mainloop, 0);
}

bool PulseConnection::finish(pa_operation *operation, Clock::time_point deadline)
{
    // A request that could not be made counts as answered; the caller has to check for null
    // itself.
    if (!operation)
        return true;
    bool answered = true;
    while (answered && pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        answered = wait(deadline);
    // Keeps a late answer from calling back with userdata that may be gone.
    if (!answered)
        pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return answered;
}

void PulseConnection::dropContext()
{
    if (!m_context)
        return;
    // Removed first, since disconnecting changes the state and would call back.
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

} // namespace orux::audio
