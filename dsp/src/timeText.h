// Time texts of locations: "1m30.5s", "2s100", "-1.5S", "480F".
#pragma once

#include <cstdint>
#include <string_view>

namespace orux::dsp {

// Longest part of a location that is read; the rest of a part is ignored.
constexpr size_t maxLocationPart = 127;

// Frames denoted by text at sr Hz: numbers each followed by a unit letter
// (H, M, S with decimals, truncated to whole frames; F whole frames; any
// case) and an optional trailing whole number of frames; the parts add up.
// Characters other than unit letters belong to the number being collected;
// a number that does not parse counts 0. Saturates at the 32-bit range.
int32_t timeTextFrames(std::string_view text, int32_t sr);

} // namespace orux::dsp
