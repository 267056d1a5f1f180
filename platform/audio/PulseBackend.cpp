/*
 * Turns a device number into the server's name for it and opens a playback or record device with
 * that name. Listing and opening by number each load a fresh PulseDeviceList under the
 * connection's lock, so a number counts in the server's order at that moment. The lock is given up
 * before the device opens. Devices get the same shared connection, hence one main loop thread and
 * one context.
 */
#include "platform/audio/PulseBackend.h"

#include "platform/audio/PulseDeviceList.h"
#include "platform/audio/PulseInput.h"
#include "platform/audio/PulseOutput.h"

namespace orux::audio {

PulseBackend::PulseBackend() : m_connection(std::make_shared<PulseConnection>()) {}

AudioError PulseBackend::listDevices(AudioDirection direction, std::vector<AudioDeviceInfo> &list)
{
    // Emptied first, so that a failure leaves no entries of an earlier call.
    list.clear();
    // Big enough to stay off the stack of a small worker thread.
    const auto loaded = std::make_unique<PulseDeviceList>();
    PulseConnection::Lock lock(*m_connection);
    AudioError error = m_connection->connect();
    if (error == AudioError::None)
        error = loaded->load(*m_connection, direction);
    if (error == AudioError::None)
        list = loaded->infos();
    return error;
}

AudioError PulseBackend::openOutput(int device, const PcmFormat &format, AudioListener &listener,
                                    std::unique_ptr<AudioOutput> &output)
{
    output.reset();
    std::string name;
    const AudioError error = resolve(AudioDirection::Output, device, format, name);
    if (error != AudioError::None)
        return error;
    return PulseOutput::open(m_connection, std::move(name), format, listener, output);
}

AudioError PulseBackend::openInput(int device, const PcmFormat &format, AudioListener &listener,
                                   std::unique_ptr<AudioInput> &input)
{
    input.reset();
    std::string name;
    const AudioError error = resolve(AudioDirection::Input, device, format, name);
    if (error != AudioError::None)
        return error;
    return PulseInput::open(m_connection, std::move(name), format, listener, input);
}

AudioError PulseBackend::resolve(AudioDirection direction, int device, const PcmFormat &format, std::string &name)
{
    name.clear();
    // The default device needs no name, so the server is not asked here.
    if (device == kDefaultDevice)
        return isSupported(format) ? AudioError::None : AudioError::BadFormat;
    if (device < 0)
        return AudioError::BadDevice;
    const auto list = std::make_unique<PulseDeviceList>();
    PulseConnection::Lock lock(*m_connection);
    const AudioError error = m_connection->connect();
    if (error != AudioError::None)
        return error;
    if (const AudioError loadError = list->load(*m_connection, direction); loadError != AudioError::None)
        return loadError;
    // With three devices 0 to 2 pass and 3 is BadDevice, even when the format is bad too.
    if (static_cast<std::size_t>(device) >= list->count())
        return AudioError::BadDevice;
    // Copied out, because the list ends with this call.
    name = list->entry(static_cast<std::size_t>(device)).name;
    return isSupported(format) ? AudioError::None : AudioError::BadFormat;
}

} // namespace orux::audio
