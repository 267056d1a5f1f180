// The block player's settings, kept in the profile section "Play".
#pragma once

#include "resources/son/PlayProfile.h"

#include <cstdint>

// Values as stored: the options dialog keeps them in range, loading does not.
struct SfPlaySettings {
    std::int32_t DeviceID = son_play::kDefaultDeviceId;        // output device, -1 = the system's default
    std::int32_t BlockNumber = son_play::kDefaultBlockNumber;      // blocks in the ring
    std::int32_t BlockLength = son_play::kDefaultBlockLength;  // nominal block size, bytes
    std::int32_t DisplayRefresh = son_play::kDefaultDisplayRefresh;  // interval of position messages, ms
    std::int32_t PlayRatio = son_play::kDefaultPlayRatio;      // playback rate, per cent of the file's rate
    std::int32_t EightBitSigned = son_play::kDefaultEightBitSigned;   // "8BitSigned", 1: play 8-bit samples as 16-bit
    std::int32_t PlayWithCursor = son_play::kDefaultPlayWithCursor;   // 1: views play a piece after each cursor key
};

// Reads the section, each missing value taking its default. Any thread.
SfPlaySettings loadPlaySettings();

// Writes every value; false when the profile could not be written.
bool savePlaySettings(const SfPlaySettings &settings);
