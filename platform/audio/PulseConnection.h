// The connection to the sound server that the libpulse backend and its
// devices share: one threaded main loop (the backend's own thread, on which
// every libpulse callback runs) and one context.
#pragma once

#include "platform/audio/AudioError.h"

struct pa_context;
struct pa_mainloop_api;
struct pa_operation;
struct pa_threaded_mainloop;

namespace orux::audio {

class PulseConnection {
public:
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
    // it never was or has failed. NoServer when the server cannot be reached.
    AudioError connect();

    // Under the lock, after connect() succeeded.
    pa_context *context() const { return m_context; }
    // The main loop's functions, e.g. to free a timer. Under the lock.
    pa_mainloop_api *api() const;

    // Under the lock, never on the main loop thread: sleeps until a callback
    // calls signal(). Callers check their condition in a loop around it.
    void wait();
    // Under the lock, typically from a callback: wakes every wait().
    void signal();
    // Under the lock, never on the main loop thread: waits until operation is
    // no longer running (its callback must call signal()), then drops it.
    void finish(pa_operation *operation);

private:
    void dropContext();

    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
};

} // namespace orux::audio
