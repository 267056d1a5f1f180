/*
 * Carries a stream through open, failure, reset and close for the derived devices, which supply
 * connectStream() and dropStream(). m_open lasts from a successful openDevice() to closeDevice();
 * m_failed is set by the state callback and lasts until the next reset. Failure, reset and close
 * all hand the queued blocks back through finishAll().
 */
#include "platform/audio/PulseDevice.h"

#include "platform/audio/PulseStreams.h"
#include "platform/audio/PulseTypes.h"

#include <pulse/pulseaudio.h>

#include <utility>

namespace orux::audio {

PulseDevice::PulseDevice(std::shared_ptr<PulseConnection> connection, std::string device,
                         const PcmFormat &format, AudioListener &listener)
    : m_connection(std::move(connection)), m_device(std::move(device)), m_format(format), m_listener(listener)
{
}

AudioError PulseDevice::openDevice()
{
    PulseConnection::Lock lock(*m_connection);
    AudioError error = m_connection->connect();
    if (error == AudioError::None)
        error = connectStream();
    if (error != AudioError::None)
        return error;
    // Set only now, so that a stream failing during the open is reported by the return value
    // alone.
    m_open = true;
    m_listener.audioEvent(AudioEvent::Opened, nullptr);
    return AudioError::None;
}

AudioError PulseDevice::ensureStream()
{
    if (!m_open)
        return AudioError::NotOpen;
    // The reset clears m_failed, so the loss is answered once and the next call can connect.
    if (m_failed) {
        resetDevice();
        return AudioError::Disconnected;
    }
    if (m_stream)
        return AudioError::None;
    const AudioError error = m_connection->connect();
    return error == AudioError::None ? connectStream() : error;
}

AudioError PulseDevice::resetDevice()
{
    if (!m_open)
        return AudioError::NotOpen;
    dropStream();
    // Cleared after the stream has gone, so that a state change during its release cannot leave
    // the flag set.
    m_failed = false;
    finishAll();
    m_blocks.restart();
    return AudioError::None;
}

AudioError PulseDevice::closeDevice()
{
    // A second close gets NotOpen here, so Closed is reported once per open and destructors may
    // call this freely.
    const AudioError error = resetDevice();
    if (error != AudioError::None)
        return error;
    m_open = false;
    m_listener.audioEvent(AudioEvent::Closed, nullptr);
    return AudioError::None;
}

void PulseDevice::finishAll()
{
    while (AudioBlock *block = m_blocks.pop())
        m_listener.audioEvent(AudioEvent::BlockDone, block);
}

AudioError PulseDevice::newStream(const char *name)
{
    const pa_sample_spec sampleSpec = pulseSampleSpec(m_format);
    const pa_channel_map map = pulseChannelMap(m_format);
    m_stream = pa_stream_new(m_connection->context(), name, &sampleSpec, &map);
    if (!m_stream)
        return fromPulseError(pa_context_errno(m_connection->context()));
    pa_stream_set_state_callback(m_stream, streamStateChanged, this);
    return AudioError::None;
}

AudioError PulseDevice::awaitConnection(int result)
{
    // A negative result means that libpulse refused the request at once, so there is no answer to
    // wait for.
    if (result < 0) {
        const AudioError error = fromPulseError(pa_context_errno(m_connection->context()));
        releaseStream(m_stream);
        return error;
    }
    return waitUntilReady(*m_connection, m_stream);
}

pa_buffer_attr PulseDevice::serverChosenAttr()
{
    // All bits set is libpulse's mark for a value the server picks; a device may then overwrite
    // single fields.
    const auto chosen = static_cast<std::uint32_t>(-1);
    return {chosen, chosen, chosen, chosen, chosen};
}

void PulseDevice::streamStateChanged(pa_stream *stream, void *userdata)
{
    auto *device = static_cast<PulseDevice *>(userdata);
    device->m_connection->signal();
    // Signalled above in any case, because an opening thread waits for failure as well as for
    // readiness. Blocks are handed back here on the main loop thread, with the lock held.
    if (device->m_open && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) {
        device->m_failed = true;
        device->finishAll();
    }
}

} // namespace orux::audio
