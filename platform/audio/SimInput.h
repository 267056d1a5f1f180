// Input device of the simulated backend: records the backend's signal into
// queued blocks only as far as SimBackend::advance() runs its clock.
#pragma once

#include "platform/audio/AudioInput.h"
#include "platform/audio/InputBacklog.h"
#include "platform/audio/SimBackend.h"
#include "platform/audio/SimDevice.h"

#include <cstdint>

namespace orux::audio {

class SimInput final : public AudioInput, public SimDevice {
public:
    // Under the backend's mutex; reports Opened and joins the backend's inputs.
    SimInput(SimBackend &backend, const PcmFormat &format, AudioListener &listener);
    ~SimInput() override;

    AudioError queue(AudioBlock &block) override;
    AudioError start() override;
    AudioError reset() override;
    AudioError close() override;
    std::uint64_t lostFrames() const override { return m_backlog.lostFrames(); }

    // Under the backend's mutex: when started, records frames frames of
    // signal (silence when empty), reporting each block that fills; what
    // finds no block waits in the backlog.
    void record(std::uint64_t frames, const SimBackend::Signal &signal);
    // Under the backend's mutex: stops and hands every block back; queue()
    // and start() answer Disconnected until reset().
    void fail();

private:
    // Frame of the input's clock at which the next recorded frame starts; it
    // runs on while no block is queued, like a real converter.
    std::uint64_t m_clock = 0;
    bool m_started = false;
    bool m_failed = false;
    InputBacklog m_backlog{m_format};
};

} // namespace orux::audio
