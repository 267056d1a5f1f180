// The connection to the sound server that the libpulse backend and its
// devices share: one threaded main loop (the backend's own thread, on which
// every libpulse callback runs) and one context.
#pragma once

#include "platform/audio/AudioError.h"

#include <chrono>

struct pa_context;
struct pa_mainloop_api;
struct pa_operation;
struct pa_threaded_mainloop;

namespace orux::audio {

class PulseConnection {
public:
    using Clock = std::chrono::steady_clock;
    // The longest one wait for the server may take. Callers wait on the
    // window thread, so a stalled server must cost a moment, not the program.
    static constexpr std::chrono::milliseconds kAnswerTimeout{2000};

    // Starts the main loop thread; the server is first contacted by connect().
    PulseConnection();
    // Disconnects and ends the thread. Not from the main loop thread.
    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // Holds the main loop's (recursive) lock for its scope. Every use of the
    // context, of a stream and of a device's state happens under it; libpulse
    // callbacks run with it held.
    class Lock {
    public:
        explicit Lock(PulseConnection &connection);
        ~Lock();
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pa_threaded_mainloop *m_mainloop;
    };

    // Under the lock: makes sure the context is ready, connecting anew when
    // it never was or has failed. NoServer when the server cannot be reached,
    // NoAnswer when it did not answer within kAnswerTimeout or did not answer
    // another request less than kAnswerTimeout ago (so that one command on
    // a stalled server waits once, not once per request).
    AudioError connect();

    // Under the lock, after connect() succeeded.
    pa_context *context() const { return m_context; }
    // The main loop's functions, e.g. to free a timer. Under the lock.
    pa_mainloop_api *api() const;

    // The end of the time a request made now may wait for its answer.
    static Clock::time_point deadline() { return Clock::now() + kAnswerTimeout; }
    // Under the lock, never on the main loop thread: sleeps until a callback
    // calls signal() or deadline has passed. False once it has passed (the
    // server counts as stalled); callers check their condition in a loop
    // around it.
    bool wait(Clock::time_point deadline);
    // Under the lock, typically from a callback: wakes every wait().
    void signal();
    // Under the lock, never on the main loop thread: waits until operation is
    // no longer running (its callback must call signal()), then drops it.
    // False, with the operation cancelled, when the server did not answer in time.
    bool finish(pa_operation *operation, Clock::time_point deadline);

private:
    void dropContext();

    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
    Clock::time_point m_unanswered{}; // when a wait last ran out, under the lock
};

} // namespace orux::audio
