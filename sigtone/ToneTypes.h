// The choices of the test-tone program, in the order of its lists and of the
// indices it stores.
#pragma once

namespace sigtone {

// How one frame value is laid out: (s), (s, s), (s, 0) or (0, s).
enum class ChannelMode { Mono, Stereo, Left, Right };

enum class ToneSignal { Sinus, Rect, Noise, Pulse };

// What the level in dB refers to; Sinus and Pulse always use the peak.
enum class LevelReference { Peak, Rms };

// Samples per frame: 1 for Mono, else 2.
constexpr int channelsOf(ChannelMode mode)
{
    return mode == ChannelMode::Mono ? 1 : 2;
}

} // namespace sigtone
