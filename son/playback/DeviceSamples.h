// Stored samples of a sound file turned into what an output device takes:
// little-endian integers, 8-bit as offset binary. Pure functions, any thread.
#pragma once

#include <cstddef>
#include <cstdint>

// Bytes per device sample for stored samples of bps bytes (1 ... 4): bps, or
// 2 when 8-bit samples are widened to 16 bits.
int deviceSampleBytes(int bps, bool widen8);

// Converts count samples of bps bytes with format flags fmt (SF_SWAP,
// SF_SIGNED8, SF_FLOAT), stored at the front of block, in place into device
// samples of deviceSampleBytes(bps, widen8) bytes: byte order made
// little-endian, signed 8-bit made offset binary, floats scaled by 2^31 and
// clipped to 32-bit integers, and with widen8 an 8-bit value v becoming the
// 16-bit v * 256. block holds count * deviceSampleBytes() bytes. Returns the
// device bytes, 0 when bps is not 1 ... 4.
std::size_t toDeviceSamples(std::byte *block, std::size_t count, int bps, std::uint32_t fmt, bool widen8);
