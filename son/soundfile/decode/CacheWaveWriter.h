// Writes a decoded copy as a WAVE file that the WAVE reader reads in place:
// integer PCM of 1 to 4 bytes or 32-bit float, little-endian, interleaved.
// A reserved "JUNK" chunk before "fmt " becomes the "ds64" chunk of an RF64
// file when the data passes what 32-bit sizes can state. One thread at a
// time; the caller owns fd.
#pragma once

#include <cstdint>

struct CacheSampleLayout {
    int channels = 0;
    int rate = 0;       // Hz
    int sampleBytes = 0; // 1, 2, 3 or 4
    bool floating = false; // 4-byte IEEE float rather than integer
};

class CacheWaveWriter {
public:
    CacheWaveWriter(int fd, const CacheSampleLayout &layout) : m_fd(fd), m_layout(layout) {}

    // Each returns false on a failed write, with errno saved in error().
    bool begin();                                // the header, sizes still 0
    bool append(const void *bytes, int64_t count); // sample bytes after the last
    bool finish();                               // pad byte and the real sizes

    int64_t dataBytes() const { return m_dataBytes; }
    int error() const { return m_error; }

private:
    bool writeAt(const void *bytes, int64_t count, int64_t offset);

    int m_fd;
    CacheSampleLayout m_layout;
    int64_t m_dataBytes = 0;
    int m_error = 0;
};
