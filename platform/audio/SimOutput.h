// Output device of the simulated backend: plays queued blocks only as far as
// SimBackend::advance() runs its clock, with no latency.
#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SimDevice.h"

#include <cstdint>
#include <vector>

namespace orux::audio {

class SimOutput final : public AudioOutput, public SimDevice {
public:
    // Under the backend's mutex; reports Opened and joins the backend's outputs.
    SimOutput(SimBackend &backend, const PcmFormat &format, AudioListener &listener);
    ~SimOutput() override;

    AudioError queue(AudioBlock &block) override;
    AudioError reset() override;
    AudioError close() override;
    AudioError position(std::uint64_t &frames) override;

    // Under the backend's mutex: plays up to frames frames, appending every
    // byte played to played and reporting each block that ends.
    void play(std::uint64_t frames, std::vector<std::byte> &played);

private:
    std::uint64_t m_position = 0; // bytes played since open or reset
};

} // namespace orux::audio
