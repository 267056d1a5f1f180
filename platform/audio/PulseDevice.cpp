#include "platform/audio/PulseDevice.h"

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
    m_open = true;
    m_listener.audioEvent(AudioEvent::Opened, nullptr);
    return AudioError::None;
}

AudioError PulseDevice::ensureStream()
{
    if (!m_open)
        return AudioError::NotOpen;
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
    m_failed = false;
    finishAll();
    m_blocks.restart();
    return AudioError::None;
}

AudioError PulseDevice::closeDevice()
{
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

void PulseDevice::streamStateChanged(pa_stream *stream, void *userdata)
{
    auto *device = static_cast<PulseDevice *>(userdata);
    device->m_connection->signal();
    if (device->m_open && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) {
        device->m_failed = true;
        device->finishAll();
    }
}

} // namespace orux::audio
