// Sample encodings of the analysis program's sound files and the readers
// that turn one channel, or whole frames, of stored frames into floats.
//
// Every function is positional (sfread at absolute offsets), keeps no state
// and may run on any thread as long as the output buffers differ.
#ifndef ORUX_TOOLKIT_SF_CHANNEL_READER_H
#define ORUX_TOOLKIT_SF_CHANNEL_READER_H

#include "OruxDsp.h" // SF_PCM, SF_WAVE, SF_SWAP

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Format flags beyond those of OruxDsp.h. 8 is left alone: conInitHead sets it.
// 4-byte samples are IEEE floats, delivered scaled by 2^31 so that a float
// file looks like a 32-bit integer file of the same signal.
inline constexpr uint32_t SF_FLOAT = 16;
// 1-byte samples are two's complement (AIFF, AU) rather than offset binary
// (WAVE, raw).
inline constexpr uint32_t SF_SIGNED8 = 32;

// The fields of a sound record that sample access needs.
struct SfSampleSource {
    int32_t fd = -1;  // open descriptor
    int64_t ofs = 0;  // byte offset of frame 0
    int32_t nch = 0;  // channels per frame
    int32_t bpf = 0;  // bytes per frame; bytes per sample = bpf / nch
    uint32_t fmt = 0; // SF_SWAP, SF_FLOAT, SF_SIGNED8 are honoured
};

// Takes those fields from any sound record (SfHeader, SfRecord).
template <typename Header>
SfSampleSource sfSampleSource(const Header &h)
{
    return {h.fd, h.ofs, h.nch, h.bpf, h.fmt};
}

// Reads size bytes at absolute byte offset into buffer with as many sfread
// calls as it takes; stops early at the end of the file or on a failed read.
// Returns the bytes read.
int64_t sfReadFully(int fd, void *buffer, int64_t size, int64_t offset);

// Swaps the byte order of count samples of width bps (2, 3 or 4 bytes) in
// place: the two bytes of a 16-bit word, the outer bytes of a 3-byte group,
// the four bytes of a 32-bit word. Any other width, count < 1 or a null
// buffer changes nothing.
void sfSwapSamples(void *buffer, int count, int bps);

// Reads count frames from startFrame and writes sample `channel` (0-based)
// of each, decoded to its integer range (8-bit -128..127, 16-bit +-32768,
// 24-bit +-2^23, 32-bit and float +-2^31), to out[0..count). Returns the
// whole frames read; out[n..count) is zeroed after a short read. Returns 0
// with out untouched when bps = bpf / nch is not 1..4, the channel is out of
// range, count < 1, startFrame < 0 or memory ran short.
int sfReadChannel(const SfSampleSource &src, float *out, int count, int64_t startFrame, int channel);

// As sfReadChannel, out[i] = sample * window[i]; window holds count values.
int sfReadChannelWindowed(const SfSampleSource &src, float *out, const float *window, int count,
                          int64_t startFrame, int channel);

// Reads count frames from startFrame and writes every sample of each, decoded
// as sfReadChannel decodes it and then multiplied by scale, to
// out[0..count * nch) frame after frame (channels interleaved). Returns the
// whole frames read; the rest of out is zeroed after a short read. Returns 0
// with out untouched when bpf is not nch samples of 1..4 bytes, count < 1,
// startFrame < 0 or memory ran short.
int64_t sfReadInterleaved(const SfSampleSource &src, float *out, int64_t count, int64_t startFrame, float scale);

template <typename Header>
int sfReadChannel(const Header &h, float *out, int count, int64_t startFrame, int channel)
{
    return sfReadChannel(sfSampleSource(h), out, count, startFrame, channel);
}

template <typename Header>
int sfReadChannelWindowed(const Header &h, float *out, const float *window, int count, int64_t startFrame,
                          int channel)
{
    return sfReadChannelWindowed(sfSampleSource(h), out, window, count, startFrame, channel);
}

// ---- Decoders of single stored samples ---------------------------------
// Each codec reads one sample at p and gives its value in the integer range
// of its width (Value is int32_t, or float for float samples). BigEndian
// codecs read SF_SWAP data without swapping the block first.
namespace sfcodec {

// The Bytes-byte unsigned number at p; whole words are loaded at once so
// that loops over samples vectorise.
template <bool BigEndian, int Bytes>
inline uint32_t loadBits(const unsigned char *p)
{
    if constexpr (Bytes == 2 || Bytes == 4) {
        using Word = std::conditional_t<Bytes == 2, uint16_t, uint32_t>;
        Word w;
        std::memcpy(&w, p, Bytes);
        if constexpr (BigEndian != (std::endian::native == std::endian::big)) {
            if constexpr (Bytes == 2)
                w = __builtin_bswap16(w);
            else
                w = __builtin_bswap32(w);
        }
        return w;
    } else {
        uint32_t v = 0;
        for (int k = 0; k < Bytes; ++k)
            v |= uint32_t{p[BigEndian ? Bytes - 1 - k : k]} << (8 * k);
        return v;
    }
}

struct Offset8 {
    using Value = int32_t;
    static constexpr int bytes = 1;
    static Value decode(const unsigned char *p) { return int32_t{p[0]} - 128; }
};

struct Signed8 {
    using Value = int32_t;
    static constexpr int bytes = 1;
    static Value decode(const unsigned char *p) { return static_cast<int8_t>(p[0]); }
};

// Two's complement of 2, 3 or 4 bytes. 24-bit samples get their sign bit
// shifted to the top and back down arithmetically; the plain casts of the
// other widths let compilers see whole 16- and 32-bit words.
template <bool BigEndian, int Bytes>
struct Int {
    using Value = int32_t;
    static constexpr int bytes = Bytes;
    static Value decode(const unsigned char *p)
    {
        if constexpr (Bytes == 2)
            return static_cast<int16_t>(loadBits<BigEndian, 2>(p));
        else if constexpr (Bytes == 4)
            return static_cast<int32_t>(loadBits<BigEndian, 4>(p));
        else
            return static_cast<int32_t>(loadBits<BigEndian, Bytes>(p) << (32 - 8 * Bytes)) >> (32 - 8 * Bytes);
    }
};

template <bool BigEndian>
struct Float32 {
    using Value = float;
    static constexpr int bytes = 4;
    static Value decode(const unsigned char *p)
    {
        return std::bit_cast<float>(loadBits<BigEndian, 4>(p)) * 2147483648.0f;
    }
};

// Calls use(Codec{}) with the codec of samples of width bps and flags fmt
// and returns true; returns false without calling it when bps is not 1..4.
template <typename Use>
bool withCodec(int bps, uint32_t fmt, Use &&use)
{
    const bool big = (fmt & SF_SWAP) != 0;
    switch (bps) {
    case 1:
        if (fmt & SF_SIGNED8)
            use(Signed8{});
        else
            use(Offset8{});
        return true;
    case 2:
        big ? use(Int<true, 2>{}) : use(Int<false, 2>{});
        return true;
    case 3:
        big ? use(Int<true, 3>{}) : use(Int<false, 3>{});
        return true;
    case 4:
        if (fmt & SF_FLOAT)
            big ? use(Float32<true>{}) : use(Float32<false>{});
        else
            big ? use(Int<true, 4>{}) : use(Int<false, 4>{});
        return true;
    default:
        return false;
    }
}

} // namespace sfcodec

#endif
