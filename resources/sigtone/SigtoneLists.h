// The numbers the test-tone program offers in its lists.
#pragma once

#include <array>

namespace sigtone_list {

// "Sampling Rate", Hz.
inline constexpr std::array<int, 11> kSampleRates = {8000,  11025, 16000, 22050,  32000, 44100,
                                                     48000, 88200, 96000, 176400, 192000};

// "Block Length", bytes per output block: 2^14 ... 2^20.
inline constexpr int kShortestBlock = 16384;
inline constexpr int kBlockLengths = 7;

} // namespace sigtone_list
