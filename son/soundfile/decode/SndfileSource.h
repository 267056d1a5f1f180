// A compressed or companded file read through libsndfile, frame by frame,
// into the sample layout of its decoded copy: integer sources (FLAC, PCM,
// µ-law and A-law, which expand exactly to 16 bits) keep their integer width,
// everything else (Ogg Vorbis, Opus, MP3, float and double) becomes 32-bit
// float. One thread at a time.
#pragma once

#include "CacheWaveWriter.h"

#include <cstdint>
#include <memory>
#include <string>

struct sf_private_tag;

// How a user names the original's format: its container and its codec.
struct SourceFormatName {
    std::string container; // "FLAC", "Ogg", "MPEG", "WAVE", "AU", "AIFF-C"
    std::string codec;     // "FLAC 16-bit", "Vorbis", "Opus", "MP3", "µ-law", ...
};

class SndfileSource {
public:
    // Opens the file of fd (read positionally; fd stays the caller's). Null
    // with libsndfile's reason when it cannot decode the file.
    static std::unique_ptr<SndfileSource> open(int fd, std::string &reason);
    ~SndfileSource();
    SndfileSource(const SndfileSource &) = delete;
    SndfileSource &operator=(const SndfileSource &) = delete;

    const CacheSampleLayout &layout() const { return m_layout; }
    SourceFormatName formatName() const;
    // Frames the header announces; 0 when it does not know.
    int64_t announcedFrames() const { return m_frames; }

    // Decodes up to frames frames into out (frames × channels × sampleBytes
    // bytes, little-endian). Returns the frames decoded, 0 at the end, -1 on
    // a damaged stream with the reason.
    int64_t read(unsigned char *out, int64_t frames, std::string &reason);

private:
    SndfileSource(sf_private_tag *file, int format, int64_t frames, const CacheSampleLayout &layout);

    sf_private_tag *m_file;
    int m_format;
    int64_t m_frames;
    int64_t m_framesRead = 0;
    CacheSampleLayout m_layout;
    std::unique_ptr<int[]> m_integers;
    int64_t m_integerFrames = 0;
};
