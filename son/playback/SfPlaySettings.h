// The block player's settings, kept in the profile section "Play".
#pragma once

#include "resources/son/PlayProfile.h"

#include <cstdint>

// Values as stored: the options dialog keeps them in range, loading does not.
struct SfPlaySettings {
    // Output device, -1 = the system's default.
    std::int32_t DeviceID = son_play::kDefaultDeviceId;
    // Blocks in the ring.
    std::int32_t BlockNumber = son_play::kDefaultBlockNumber;
    // Nominal block size, bytes.
    std::int32_t BlockLength = son_play::kDefaultBlockLength;
    // Interval of the position messages, ms.
    std::int32_t DisplayRefresh = son_play::kDefaultDisplayRefresh;
    // Playback rate, per cent of the file's sampling rate.
    std::int32_t PlayRatio = son_play::kDefaultPlayRatio;
    // "8BitSigned", 1: play 8-bit samples as 16-bit ("Convert 8 to 16 Bit").
    std::int32_t EightBitSigned = son_play::kDefaultEightBitSigned;
    // 1: the views play a short piece after each cursor key.
    std::int32_t PlayWithCursor = son_play::kDefaultPlayWithCursor;
};

// Reads the section, each missing value taking its default. Any thread.
SfPlaySettings loadPlaySettings();

// Writes every value; false when the profile could not be written. Any thread.
bool savePlaySettings(const SfPlaySettings &settings);
