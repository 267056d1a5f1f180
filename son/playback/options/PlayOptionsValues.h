// The play-options dialog's values and how they map onto the player's
// settings. List indices are -1 where a stored setting has no list entry.
// Pure functions; any thread.
#pragma once

#include "SfPlaySettings.h"

#include <cstdint>

struct PlayOptionsValues {
    std::int32_t deviceIndex = 0;      // 0: the default device, k: device k - 1
    std::int32_t blockLengthIndex = -1; // BlockLength = 2^(index + 12)
    std::int32_t blockCountIndex = -1;  // BlockNumber = index + 2
    std::int32_t refresh = 0;          // DisplayRefresh, ms
    std::int32_t ratio = 0;            // PlayRatio, per cent
    bool playWithCursor = false;
    bool convert = false;              // "8BitSigned": 8-bit samples played as 16-bit
};

// The dialog's values for settings.
PlayOptionsValues playOptionsValuesOf(const SfPlaySettings &settings);

// settings changed to values; a list left without a selection (-1) keeps
// the setting it could not show.
void applyPlayOptionsValues(const PlayOptionsValues &values, SfPlaySettings &settings);
