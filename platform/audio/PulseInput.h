// Input device on a libpulse record stream. The stream is made corked and
// runs from start() until reset(); the read callback copies what arrives into
// the oldest queued block and hands each one back as soon as it is full.
#pragma once

#include "platform/audio/AudioInput.h"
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

private:
    using PulseDevice::PulseDevice;

    AudioError connectStream() override;
    void dropStream() override;
    // Copies bytes recorded samples (nullptr: a gap, stored as silence) into
    // the queued blocks; what finds no block is lost.
    void store(const std::byte *samples, std::size_t bytes);

    static void streamReadable(pa_stream *stream, std::size_t bytes, void *userdata);
};

} // namespace orux::audio
