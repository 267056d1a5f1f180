// Stored frames of a sound file turned into what an output device takes:
// little-endian integers, 8-bit as offset binary, on the device's channels.
// Pure functions, any thread.
#pragma once

#include "PlayChannels.h"

#include <cstddef>
#include <cstdint>

// Bytes per device sample for stored samples of bps bytes (1 ... 4): bps, or
// 2 when 8-bit samples are widened to 16 bits.
int deviceSampleBytes(int bps, bool widen8);

// Converts frames frames of channels.file samples of bps bytes with format
// flags fmt (SF_SWAP, SF_SIGNED8, SF_FLOAT), stored at the front of block, in
// place into frames of channels.device samples of deviceSampleBytes(bps,
// widen8) bytes: byte order made little-endian, signed 8-bit made offset
// binary, floats scaled by 2^31 and clipped to 32-bit integers, and with
// widen8 an 8-bit value v becoming the 16-bit v * 256. Unmixed, every sample
// keeps its value; mixed, each device sample is the source channel's value
// or the mean of the frame's values, rounded to the nearest integer (halves
// away from zero). block holds frames times the larger of the stored and the
// device frame. Returns the device bytes, 0 when bps is not 1 ... 4.
std::size_t toDeviceFrames(std::byte *block, std::size_t frames, int bps, std::uint32_t fmt, bool widen8,
                           const PlayChannels &channels);
