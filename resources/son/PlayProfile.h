// Where the block player keeps its settings in the program's profile: the
// section "Play", its value names (all 32-bit integers) and their defaults.
// The ranges are those the options dialog enforces; loading takes any value.
#pragma once

#include <cstdint>

namespace son_play {

inline constexpr const char *kSectionPlay = "Play";

inline constexpr const char *kDeviceId = "DeviceID";             // -1 (default device) ... devices - 1
inline constexpr const char *kBlockNumber = "BlockNumber";       // 2 ... 16 blocks in the ring
inline constexpr const char *kBlockLength = "BlockLength";       // 2^12 ... 2^20 bytes
inline constexpr const char *kDisplayRefresh = "DisplayRefresh"; // 1 ... 1000 ms
inline constexpr const char *kPlayRatio = "PlayRatio";           // 10 ... 200 per cent
inline constexpr const char *kEightBitSigned = "8BitSigned";     // 0, 1: convert 8 to 16 bit
inline constexpr const char *kPlayWithCursor = "PlayWithCursor"; // 0, 1

inline constexpr std::int32_t kDefaultDeviceId = -1;
inline constexpr std::int32_t kDefaultBlockNumber = 4;
inline constexpr std::int32_t kDefaultBlockLength = 16384;
inline constexpr std::int32_t kDefaultDisplayRefresh = 50;
inline constexpr std::int32_t kDefaultPlayRatio = 100;
inline constexpr std::int32_t kDefaultEightBitSigned = 0;
inline constexpr std::int32_t kDefaultPlayWithCursor = 0;

// The ring never holds more blocks than the dialog offers, and positions are
// never posted more often than every millisecond, whatever the profile says.
inline constexpr std::int32_t kMaxBlockNumber = 16;
inline constexpr std::int32_t kMinDisplayRefresh = 1;

// A looping block shorter than this many bytes plays nothing.
inline constexpr std::int32_t kMinLoopBlockBytes = 512;

} // namespace son_play
