// Test signals as blocks of 16-bit samples. Levels are dB below full scale
// (0 is full scale); frequencies and rates are Hz. Each operation fills
// count samples, interleaved by mode, and never writes past them; count must
// hold whole frames (even unless mode is Mono). The sample counter n counts
// frames and carries the phase from one block to the next.
// No state of its own: any thread, but noise() draws on the C library's
// shared rand(), which is never seeded, so its sequence is the same in every
// run of the program.
#pragma once

#include "sigtone/ToneTypes.h"

#include <cstddef>
#include <cstdint>

namespace sigtone {

class CToneSynth {
public:
    // Peak amplitude 2^15 * 10^(-dB/20) - 1; the sample of frame k is
    // sin((n + k) * 2 pi f / rate) times that, rounded half to even.
    // Returns n advanced by the frames made.
    double sine(std::int16_t *samples, std::size_t count, int rate, ChannelMode mode, double f, double dB,
                double n) const;

    // +A while the sine of the same phase is >= 0, else -A. With Rms the
    // RMS value equals the sine's at the same dB; with Peak the peak does.
    double rectangle(std::int16_t *samples, std::size_t count, int rate, ChannelMode mode, double f, double dB,
                     double n, LevelReference rms) const;

    // White noise: one rand() per frame (its top 15 bits), limited to the
    // 16-bit range. With Rms its RMS value is within 0.1 dB of the sine's as
    // long as nothing is limited (dB >= 1.7).
    void noise(std::int16_t *samples, std::size_t count, ChannelMode mode, double dB, LevelReference rms) const;

    // One frame at the sine's peak amplitude each time n has reached
    // rate / f, n then starting from 0 again: the first pulse at frame
    // ceil(rate / f), then every ceil(rate / f) + 1 frames. f = 0 is silence.
    double pulse(std::int16_t *samples, std::size_t count, int rate, ChannelMode mode, double f, double dB,
                 double n) const;
};

} // namespace sigtone
