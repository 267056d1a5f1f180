#include "toolkit/SfChannelReader.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace {

// Frames are read in pieces of about this size, so a long request needs
// neither a huge block nor a read above sfread's int range.
constexpr int64_t kPieceBytes = 1 << 20;

// Reads count frames from startFrame in pieces and hands each piece to
// convert(codec, bytes, frames, firstFrame), where firstFrame counts from 0
// at startFrame. Returns the whole frames read, or -1 when bps is not 1..4
// or memory ran short.
template <typename Convert>
int64_t readPieces(const SfSampleSource &src, int64_t count, int64_t startFrame, Convert convert)
{
    const int bps = src.bpf / src.nch;
    const int64_t bpf = src.bpf;
    const int64_t pieceFrames = std::max<int64_t>(1, kPieceBytes / std::max<int64_t>(bpf, 1));
    int64_t n = -1;
    sfcodec::withCodec(bps, src.fmt, [&](auto codec) {
        const int64_t blockFrames = std::min<int64_t>(pieceFrames, count);
        const std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[blockFrames * bpf]);
        if (!block)
            return;
        n = 0;
        int64_t offset = src.ofs + startFrame * bpf;
        while (n < count) {
            const int64_t want = std::min<int64_t>(blockFrames, count - n);
            const int64_t frames = sfReadFully(src.fd, block.get(), want * bpf, offset) / bpf;
            convert(codec, block.get(), frames, n);
            n += frames;
            offset += frames * bpf;
            if (frames < want)
                break;
        }
    });
    return n;
}

// Hands store(i, value) the channel's sample of every frame read and zeroes
// out past a short read.
template <typename Store>
int readChannel(const SfSampleSource &src, float *out, int count, int64_t startFrame, int channel, Store store)
{
    if (out == nullptr || src.nch < 1 || count < 1 || startFrame < 0 || channel < 0 || channel >= src.nch)
        return 0;
    const int64_t bpf = src.bpf;
    const int64_t n = readPieces(src, count, startFrame,
                                 [&](auto codec, const unsigned char *bytes, int64_t frames, int64_t first) {
                                     using Codec = decltype(codec);
                                     const unsigned char *sample = bytes + int64_t{channel} * Codec::bytes;
                                     for (int64_t i = 0; i < frames; ++i, sample += bpf)
                                         store(static_cast<int>(first + i), static_cast<float>(Codec::decode(sample)));
                                 });
    if (n < 0)
        return 0;
    std::fill(out + n, out + count, 0.0f);
    return static_cast<int>(n);
}

} // namespace

int64_t sfReadFully(int fd, void *buffer, int64_t size, int64_t offset)
{
    auto *bytes = static_cast<unsigned char *>(buffer);
    int64_t done = 0;
    while (done < size) {
        // sfread takes an int size; one call never asks for more than 1 GiB.
        const int ask = static_cast<int>(std::min<int64_t>(size - done, int64_t{1} << 30));
        const int got = sfread(fd, bytes + done, ask, static_cast<long>(offset + done));
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

void sfSwapSamples(void *buffer, int count, int bps)
{
    if (buffer == nullptr || count < 1 || bps < 2 || bps > 4)
        return;
    auto *p = static_cast<unsigned char *>(buffer);
    for (int64_t k = 0; k < count; ++k, p += bps) {
        if (bps == 3) {
            std::swap(p[0], p[2]);
        } else {
            std::reverse(p, p + bps);
        }
    }
}

int sfReadChannel(const SfSampleSource &src, float *out, int count, int64_t startFrame, int channel)
{
    return readChannel(src, out, count, startFrame, channel, [out](int i, float v) { out[i] = v; });
}

int sfReadChannelWindowed(const SfSampleSource &src, float *out, const float *window, int count,
                          int64_t startFrame, int channel)
{
    if (window == nullptr)
        return 0;
    return readChannel(src, out, count, startFrame, channel,
                       [out, window](int i, float v) { out[i] = v * window[i]; });
}

int64_t sfReadInterleaved(const SfSampleSource &src, float *out, int64_t count, int64_t startFrame, float scale)
{
    if (out == nullptr || src.nch < 1 || count < 1 || startFrame < 0 || src.bpf % src.nch != 0)
        return 0;
    const int64_t nch = src.nch;
    // A frame's samples follow each other without gaps, so a piece is one
    // run of samples converted in a single loop whatever the channel count.
    const int64_t n = readPieces(src, count, startFrame,
                                 [&](auto codec, const unsigned char *bytes, int64_t frames, int64_t first) {
                                     using Codec = decltype(codec);
                                     float *to = out + first * nch;
                                     const int64_t samples = frames * nch;
                                     for (int64_t k = 0; k < samples; ++k)
                                         to[k] = static_cast<float>(Codec::decode(bytes + k * Codec::bytes)) * scale;
                                 });
    if (n < 0)
        return 0;
    std::fill(out + n * nch, out + count * nch, 0.0f);
    return n;
}
