// The sample format a device is opened with: interleaved integer PCM.
#pragma once

#include <cstdint>

namespace orux::audio {

inline constexpr std::uint32_t kMaxRate = 384000;  // frames per second
inline constexpr std::uint16_t kMaxChannels = 32;

struct PcmFormat {
    std::uint32_t rate = 44100;       // frames per second, 1 ... kMaxRate
    std::uint16_t channels = 2;       // 1 ... kMaxChannels, interleaved, channel 1 first
    std::uint16_t bitsPerSample = 16; // 8: unsigned, 128 is zero; 16, 24 (3 packed bytes), 32:
                                      // signed two's complement, least significant byte first

    // Bytes of one sample of every channel.
    std::uint32_t bytesPerFrame() const { return channels * (bitsPerSample / 8u); }
    std::uint32_t bytesPerSecond() const { return rate * bytesPerFrame(); }
};

// True when every backend can open a device with format.
bool isSupported(const PcmFormat &format);

} // namespace orux::audio
