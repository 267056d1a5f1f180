#include "platform/audio/PulseConnection.h"

#include "resources/audio/AudioTexts.h"

#include <pulse/pulseaudio.h>

namespace orux::audio {

namespace {

void contextStateChanged(pa_context *, void *userdata)
{
    static_cast<PulseConnection *>(userdata)->signal();
}

} // namespace

PulseConnection::PulseConnection()
{
    m_mainloop = pa_threaded_mainloop_new();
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
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        return AudioError::None;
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
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            return AudioError::None;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            dropContext();
            return AudioError::NoServer;
        }
        wait();
    }
}

pa_mainloop_api *PulseConnection::api() const
{
    return pa_threaded_mainloop_get_api(m_mainloop);
}

void PulseConnection::wait()
{
    pa_threaded_mainloop_wait(m_mainloop);
}

void PulseConnection::signal()
{
    pa_threaded_mainloop_signal(m_mainloop, 0);
}

void PulseConnection::finish(pa_operation *operation)
{
    if (!operation)
        return;
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        wait();
    pa_operation_unref(operation);
}

void PulseConnection::dropContext()
{
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

} // namespace orux::audio
