// Level-bar arithmetic of the monitor: full scale, peak level in dBFS, the
// hold marker and the clip lamp, on a millisecond tick the caller supplies.
// Pure; any thread.
#pragma once

#include <cstdint>

namespace osc {

// How long a hold marker stays and a clip lamp stays lit, milliseconds.
inline constexpr std::uint32_t kHoldMs = 1000;
inline constexpr std::uint32_t kClipMs = 3000;

// 20 log10(2^(8 bps)) - 10 log10(8), dB: the full-scale sine's mean-square level.
double fullScale(int bps);

// Level in dBFS of a block whose largest magnitude is peak, for full scale
// fs: 20 log10(peak / 2^(8 bps - 1)), digital silence counting as peak 1;
// never above 0.
double peakLevel(double peak, double fs);

// The held level of one bar: raised at once, dropped to the current level
// once it is older than kHoldMs.
// Below any level a bar can show: a new view's marker starts down there
// instead of sitting at full scale for its first second.
inline constexpr double kNoLevel = -1000.0;

struct LevelHold {
    double level = kNoLevel;
    std::uint32_t tick = 0;
    // Takes the current level at now; returns the level the marker shows now.
    double update(double current, std::uint32_t now);
};

enum class LampChange { None, Lit, Dark };

// The overload lamp of one bar: lit by an overload, dark again once it has
// had no overload for kClipMs.
struct ClipLamp {
    std::uint32_t tick = 0;
    // What the lamp's picture must change to at now.
    LampChange update(bool overload, std::uint32_t now);
};

// True when a sample of magnitude peak lies beyond the largest positive
// value of bps bytes, 2^(8 bps - 1) - 1.
bool isOverload(double peak, int bps);

} // namespace osc
