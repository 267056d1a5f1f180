// Texts, numbers and ranges of the play-options dialog "Playoptions".
#pragma once

#include "NumberFieldTexts.h"

namespace son_play_options {

inline constexpr int kTemplate = 143;
inline constexpr const char *kCaption = "Playoptions";

inline constexpr int kDevices = 1051;
inline constexpr int kBlockCount = 1052;
inline constexpr int kBlockLength = 1053;
inline constexpr int kRefresh = 1054;
inline constexpr int kRatio = 1055;
inline constexpr int kConvert = 1072;
inline constexpr int kPlayWithCursor = 1074;

inline constexpr const char *kDevicesLabel = "Preferred Devices";
inline constexpr const char *kBlockLengthLabel = "Blocklength:";
inline constexpr const char *kBlockCountLabel = "Number of Blocks:";
inline constexpr const char *kRefreshLabel = "Display Refresh (ms):";
inline constexpr const char *kRatioLabel = "Play Ratio %:";
inline constexpr const char *kPlayWithCursorText = "Play with Cursor";
inline constexpr const char *kConvertText = "Convert 8 to 16 Bit";
inline constexpr const char *kOk = "OK";
inline constexpr const char *kCancel = "Cancel";

// The only entry of the device list when the system has no output device.
inline constexpr const char *kNoDevice = "no device driver installed";

// Block lengths 2^12 ... 2^20 bytes and 2 ... 16 blocks are offered.
inline constexpr int kFirstBlockLengthPower = 12;
inline constexpr int kLastBlockLengthPower = 20;
inline constexpr int kFewestBlocks = 2;
inline constexpr int kMostBlocks = 16;

// Ranges the edits must keep on OK.
inline constexpr int kRefreshMin = 1; // ms
inline constexpr int kRefreshMax = 1000;
inline constexpr int kRatioMin = 10; // per cent
inline constexpr int kRatioMax = 200;

// The standard messages for a number field, warning icon.
using son_number_field::kEnterInteger;
using son_number_field::kEnterIntegerBetween;

} // namespace son_play_options
