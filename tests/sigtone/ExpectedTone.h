// What the player must have played: blocks synthesised one after another
// with a shared counter, as a reference for the samples a device received.
#pragma once

#include "sigtone/ToneTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sigtone {

class ExpectedTone {
public:
    // blockSamples: 16-bit samples per block.
    ExpectedTone(int rate, ChannelMode mode, double dB, std::size_t blockSamples);

    // Append one block at f Hz.
    void sine(double f);
    void rectangle(double f, LevelReference rms);

    const std::vector<std::int16_t> &samples() const { return m_samples; }
    std::size_t frames() const { return m_samples.size() / static_cast<std::size_t>(channelsOf(m_mode)); }

private:
    int m_rate;
    ChannelMode m_mode;
    double m_dB;
    std::size_t m_blockSamples;
    double m_counter = 0.0;
    std::vector<std::int16_t> m_samples;
};

// 16-bit little-endian samples of bytes.
std::vector<std::int16_t> samplesOf(const std::vector<std::byte> &bytes);

} // namespace sigtone
