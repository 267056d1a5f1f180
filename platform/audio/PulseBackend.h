// The backend that plays and records through the sound server (PulseAudio, or
// PipeWire's PulseAudio service) with libpulse's threaded main loop. The
// server is found the usual way (PULSE_SERVER, client configuration, the
// user's runtime folder); devices are its sinks and sources in the server's
// order, monitors of sinks included.
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/PulseConnection.h"

#include <memory>
#include <string>

namespace orux::audio {

class PulseBackend final : public AudioBackend {
public:
    // Starts the backend's thread; the server is first contacted on use.
    PulseBackend();

    AudioError listDevices(AudioDirection direction, std::vector<AudioDeviceInfo> &list) override;
    AudioError openOutput(int device, const PcmFormat &format, AudioListener &listener,
                          std::unique_ptr<AudioOutput> &output) override;
    AudioError openInput(int device, const PcmFormat &format, AudioListener &listener,
                         std::unique_ptr<AudioInput> &input) override;

private:
    // Checks format and finds the server's name of device, empty for
    // kDefaultDevice.
    AudioError resolve(AudioDirection direction, int device, const PcmFormat &format, std::string &name);

    // Shared with every open device, so that it outlives them.
    std::shared_ptr<PulseConnection> m_connection;
};

} // namespace orux::audio
