// Byte images of small sound files for the reader and opener tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct WaveFormat {
    int16_t tag = 1;
    int16_t channels = 2;
    int32_t rate = 44100;
    int16_t blockAlign = 4;
    int16_t bits = 16;
};

// A canonical 44-byte RIFF/WAVE header followed by data.
std::vector<unsigned char> waveFile(const WaveFormat &format, const std::vector<unsigned char> &data);

// count bytes 0, 1, 2, ... 255, 0, ...
std::vector<unsigned char> rampBytes(size_t count);

// Little-endian (or, with bigEndian, most significant byte first) 16-bit
// words of samples.
std::vector<unsigned char> words16(const std::vector<int16_t> &samples, bool bigEndian = false);
