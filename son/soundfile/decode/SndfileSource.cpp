/*
 * Wraps one libsndfile handle: open() gives the library a descriptor of its own, checks the stream
 * and fixes the output layout, and read() then pulls frames in sequence and packs them to that
 * layout. Integer subtypes pass through a scratch buffer of ints and are narrowed to little-endian
 * bytes, while the rest are decoded straight into the caller's buffer as floats. The count of
 * frames delivered is kept across calls, which lets read() tell a normal end from a stream that
 * stops early.
 */
#include "SndfileSource.h"

#include <sndfile.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Bytes per decoded sample of an integer subtype; 0 for the rest (float).
int integerSampleBytes(int subtype)
{
    // FLAC has no subtype of its own here: libsndfile reports it as a PCM width with a FLAC
    // container.
    switch (subtype) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
        return 1;
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW:
        return 2;
    case SF_FORMAT_PCM_24:
        return 3;
    case SF_FORMAT_PCM_32:
        return 4;
    default:
        return 0;
    }
}

const char *containerName(int major)
{
    switch (major) {
    case SF_FORMAT_FLAC: return "FLAC";
    case SF_FORMAT_OGG: return "Ogg";
    case SF_FORMAT_MPEG: return "MPEG";
    case SF_FORMAT_WAV: return "WAVE";
    case SF_FORMAT_AU: return "AU";
    case SF_FORMAT_AIFF: return "AIFF-C";
    default: return "other";
    }
}

const char *codecName(int subtype)
{
    switch (subtype) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8: return "8-bit";
    case SF_FORMAT_PCM_16: return "16-bit";
    case SF_FORMAT_PCM_24: return "24-bit";
    case SF_FORMAT_PCM_32: return "32-bit";
    case SF_FORMAT_ULAW: return "µ-law";
    case SF_FORMAT_ALAW: return "A-law";
    case SF_FORMAT_FLOAT: return "32-bit float";
    case SF_FORMAT_DOUBLE: return "64-bit float";
    case SF_FORMAT_VORBIS: return "Vorbis";
    case SF_FORMAT_OPUS: return "Opus";
    case SF_FORMAT_MPEG_LAYER_I: return "MPEG Layer I";
    case SF_FORMAT_MPEG_LAYER_II: return "MPEG Layer II";
    case SF_FORMAT_MPEG_LAYER_III: return "MP3";
    default: return "other";
    }
}

} // namespace

SndfileSource::SndfileSource(sf_private_tag *file, int format, int64_t frames, const CacheSampleLayout &layout)
    : m_file(file), m_format(format), m_frames(frames), m_layout(layout)
{
}

SndfileSource::~SndfileSource() { sf_close(m_file); }

std::unique_ptr<SndfileSource> SndfileSource::open(int fd, std::string &reason)
{
    // libsndfile reads through the file position of its own descriptor.
    const int own = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
    if (own < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    SF_INFO info{};
    // SF_TRUE passes ownership of own to libsndfile, so sf_close also closes the descriptor.
    SNDFILE *file = sf_open_fd(own, SFM_READ, &info, SF_TRUE);
    if (file == nullptr) {
        // Without a handle to ask, sf_strerror(nullptr) gives the reason of the failed open.
        reason = sf_strerror(nullptr);
        return nullptr;
    }
    const int sampleBytes = integerSampleBytes(info.format & SF_FORMAT_SUBMASK);
    // A width of 0 selects 32-bit float: MP3 gives 4 bytes with floating true, 24-bit FLAC gives 3
    // with floating false.
    const CacheSampleLayout layout{info.channels, info.samplerate, sampleBytes == 0 ? 4 : sampleBytes,
                                   sampleBytes == 0};
    if (info.channels < 1 || info.channels > 65535 || info.samplerate < 1) {
        // No SndfileSource owns the handle yet, so this path closes it by hand.
        sf_close(file);
        reason = "no usable channel count or sampling rate";
        return nullptr;
    }
    // Some containers (MP3 without a frame count) announce a huge placeholder.
    const int64_t frames = info.frames > 0 && info.frames < SF_COUNT_MAX ? info.frames : 0;
    // The private constructor rules out std::make_unique.
    return std::unique_ptr<SndfileSource>(new SndfileSource(file, info.format, frames, layout));
}

SourceFormatName SndfileSource::formatName() const
{
    return {containerName(m_format & SF_FORMAT_TYPEMASK), codecName(m_format & SF_FORMAT_SUBMASK)};
}

int64_t SndfileSource::read(unsigned char *out, int64_t frames, std::string &reason)
{
    const int64_t samples = frames * m_layout.channels;
    sf_count_t got = 0;
    if (m_layout.floating) {
        // Normalised to +-1 (libsndfile's default), as a float WAVE file holds them.
        got = sf_readf_float(m_file, reinterpret_cast<float *>(out), frames);
    } else {
        // The scratch buffer only grows, so equal or smaller requests reuse it. Counting it in
        // frames is enough because the channel count is fixed at open.
        if (m_integerFrames < frames) {
            m_integers.reset(new int[static_cast<size_t>(samples)]);
            m_integerFrames = frames;
        }
        got = sf_readf_int(m_file, m_integers.get(), frames);
        // libsndfile left-justifies into 32 bits; the copy keeps the source's width.
        const int bytes = m_layout.sampleBytes;
        // A 16-bit sample 0x1234 arrives as 0x12340000; the shift of 16 restores it. An 8-bit -128
        // is shifted by 24 and, with the 128 added below, stored as 0.
        const int shift = 32 - 8 * bytes;
        unsigned char *p = out;
        for (int64_t k = 0; k < got * m_layout.channels; ++k) {
            uint32_t value = static_cast<uint32_t>(m_integers[static_cast<size_t>(k)] >> shift);
            if (bytes == 1)
                value += 128; // WAVE keeps 8-bit samples as offset binary
            for (int b = 0; b < bytes; ++b)
                *p++ = static_cast<unsigned char>(value >> (8 * b));
        }
    }
    // The frame count alone does not tell damage from the end of the stream, so the handle's error
    // state is asked before the frames are counted.
    if (sf_error(m_file) != SF_ERR_NO_ERROR) {
        reason = sf_strerror(m_file);
        return -1;
    }
    m_framesRead += got;
    // A short read is normal; only a read of 0 before the announced count is a failure. With
    // m_frames at 0 the length is unknown and any end is accepted.
    if (got == 0 && m_frames > 0 && m_framesRead < m_frames) {
        reason = "the stream ends after " + std::to_string(m_framesRead) + " of its " + std::to_string(m_frames) +
                 " frames";
        return -1;
    }
    return got;
}
