#include "platform/audio/DefaultBackend.h"

#include "platform/audio/PulseBackend.h"

#include <atomic>

namespace orux::audio {

namespace {
std::atomic<AudioBackend *> g_installed{nullptr};
}

AudioBackend &defaultBackend()
{
    if (AudioBackend *installed = g_installed.load(std::memory_order_acquire))
        return *installed;
    // Devices share the connection with the backend, so one still open when
    // this is destroyed at exit keeps the connection alive.
    static PulseBackend pulse;
    return pulse;
}

AudioBackend *setDefaultBackend(AudioBackend *backend)
{
    return g_installed.exchange(backend, std::memory_order_acq_rel);
}

} // namespace orux::audio
