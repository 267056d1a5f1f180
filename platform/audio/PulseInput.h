// Input device on a libpulse record stream. The stream is made corked and
// runs from start() until reset(); the read callback copies what arrives into
// the oldest queued block and hands each one back as soon as it is full.
#pragma once

#include "platform/audio/AudioInput.h"
#include "platform/audio/InputBacklog.h"
#include "platform/audio/PulseDevice.h"

#include <cstddef>
#include <memory>
#include <string>

namespace orux::audio {

class PulseInput final : public AudioInput, private PulseDevice {
public:
    // Opens device (server name, empty for the default) for format, which
    // isSupported(). Takes the lock; never on the main loop thread.
    static AudioError open(std::shared_ptr<PulseConnection> connection, std::string device,
                           const PcmFormat &format, AudioListener &listener, std::unique_ptr<AudioInput> &input);
    ~PulseInput() override;

    AudioError queue(AudioBlock &block) override;
    AudioError start() override;
    AudioError reset() override;
    AudioError close() override;
    std::uint64_t lostFrames() const override { return m_backlog.lostFrames(); }

private:
    using PulseDevice::PulseDevice;

    AudioError connectStream() override;
    void dropStream() override;
    static void streamReadable(pa_stream *stream, std::size_t bytes, void *userdata);

    InputBacklog m_backlog{m_format}; // guarded by the connection's lock
};

} // namespace orux::audio
