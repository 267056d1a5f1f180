// One channel of a run of 8-bit or 16-bit frames as integers or floats.
#include "OruxDsp.h"

#include "positionalIo.h"

#include <memory>
#include <new>

namespace {

constexpr int eightBitZero = 128; // 8-bit samples are offset binary

bool usable(const SfHeader *h, int n, int start, int channel)
{
    return n > 0 && start >= 0 && h->nch > 0 && h->bpf >= h->nch && channel >= 0 && channel < h->nch;
}

// Reads the frames and hands store(i, sample) each sample of the channel.
// The checks of usable() keep every byte index inside the frames read.
template <typename Store>
int readChannel(const SfHeader *h, int n, int start, int channel, Store store)
{
    if (!usable(h, n, start, channel))
        return 0;
    const size_t bytes = static_cast<size_t>(n) * static_cast<size_t>(h->bpf);
    const std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[bytes]);
    if (!block)
        return 0;
    const off_t offset = static_cast<off_t>(h->ofs) + static_cast<off_t>(start) * h->bpf;
    const ssize_t got = orux::dsp::readAt(h->fd, block.get(), bytes, offset);
    if (got <= 0)
        return 0;
    const int frames = static_cast<int>(got / h->bpf);

    if (h->bpf / h->nch == 1) {
        for (int i = 0; i < frames; ++i)
            store(i, block[static_cast<size_t>(i) * h->bpf + channel] - eightBitZero);
        return frames;
    }
    const bool swap = (h->fmt & SF_SWAP) != 0;
    for (int i = 0; i < frames; ++i) {
        const unsigned char *word = block.get() + 2 * (static_cast<size_t>(i) * h->nch + channel);
        const unsigned low = swap ? word[1] : word[0];
        const unsigned high = swap ? word[0] : word[1];
        store(i, static_cast<int16_t>(low | high << 8));
    }
    return frames;
}

} // namespace

extern "C" {

int getsig(const SfHeader *h, short *out, int n, int start, int channel)
{
    return readChannel(h, n, start, channel, [out](int i, int sample) { out[i] = static_cast<short>(sample); });
}

int getsigf(const SfHeader *h, float *out, int n, int start, int channel)
{
    return readChannel(h, n, start, channel, [out](int i, int sample) { out[i] = static_cast<float>(sample); });
}

int getsigfw(const SfHeader *h, float *out, const float *window, int n, int start, int channel)
{
    return readChannel(h, n, start, channel,
                       [out, window](int i, int sample) { out[i] = static_cast<float>(sample) * window[i]; });
}

} // extern "C"
