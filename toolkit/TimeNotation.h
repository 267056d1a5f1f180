// Time notations of titles, labels and the measurement log.
#ifndef ORUX_TOOLKIT_TIME_NOTATION_H
#define ORUX_TOOLKIT_TIME_NOTATION_H

#include <cstdint>
#include <string>
#include <string_view>

// The time frames / sr (seconds) in the compact notation (style 0, e.g.
// "1h2m5.5s", "2m", "0.5s") or the precise one (style 1, e.g. "01m02.000s",
// "1.500s"). Seconds that would print as 60 carry into the minutes. A
// non-positive sr gives the notation of 0. Any thread.
std::string sfFramesToTime(std::uint64_t frames, float sr, int style);

// The same notations for a time in seconds; times beyond +-1e12 s are clamped
// and a non-finite time is shown as 0. Any thread.
std::string sfSecondsToTime(double seconds, int style);

// Frames denoted by a typed time at sr Hz: numbers each followed by a unit
// letter H, M, S or F (either case), summed; a trailing number without a unit
// counts as frames ("1m2s" at 44100 gives 2734200). Only the first 127
// characters before a unit letter are read as its number. The sum is clamped
// to the int range. Any thread.
int sfTimeToFrames(std::string_view text, float sr);

#endif
