/*
 * Converts raw interleaved PCM to floats, keeping both the plain samples and a windowed copy for
 * each channel.
 */
#include "osc/OscDecode.h"

#include <cstdint>

namespace osc {

int decodeSample(const std::byte *sample, int bps)
{
    const auto byte = [sample](int i) { return static_cast<std::uint32_t>(sample[i]); };
    switch (bps) {
    case 1:
        // Maps 0 to 255 onto -128 to 127.
        return static_cast<int>(byte(0)) - 128;
    case 2:
        return static_cast<std::int16_t>(byte(0) | byte(1) << 8);
    // Bytes FF FF FF become FFFFFF00, and the arithmetic shift back gives -1.
    default:
        // Shift the 24 bits to the top of a 32-bit word so the sign comes along.
        return static_cast<std::int32_t>((byte(0) << 8 | byte(1) << 16 | byte(2) << 24)) >> 8;
    }
}

void decodeFrames(const std::byte *pcm, int frames, int nch, int bps, const float *window, float *waveL,
                  float *specL, float *waveR, float *specR)
{
    const int frameBytes = nch * bps;
    for (int k = 0; k < frames; ++k) {
        // Widened before multiplying so that a large offset does not overflow int.
        const std::byte *frame = pcm + static_cast<std::ptrdiff_t>(k) * frameBytes;
        const auto left = static_cast<float>(decodeSample(frame, bps));
        waveL[k] = left;
        specL[k] = left * window[k];
        // In mono there is no second sample in the frame, so reading one would take the next
        // frame's.
        if (nch == 2) {
            const auto right = static_cast<float>(decodeSample(frame + bps, bps));
            waveR[k] = right;
            specR[k] = right * window[k];
        }
    }
}

} // namespace osc
