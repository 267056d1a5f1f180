// Decoding of captured interleaved PCM into the per-channel arrays of the
// displays. Pure; any thread.
#pragma once

#include <cstddef>

namespace osc {

// One sample of bps bytes (1: unsigned with 128 as zero; 2, 3: signed, least
// significant byte first) as its integer value.
int decodeSample(const std::byte *sample, int bps);

// Decodes frames frames of nch (1 or 2) channels of bps bytes from pcm:
// channel 1 into waveL and, multiplied by window[k], specL; channel 2 into
// waveR and specR (untouched in mono). All arrays caller-owned, frames long.
void decodeFrames(const std::byte *pcm, int frames, int nch, int bps, const float *window, float *waveL,
                  float *specL, float *waveR, float *specR);

} // namespace osc
