// Display settings of the RMS axis, kept by the store. UI thread only.
#pragma once

#include <cstdint>

struct SfRmsSettings {
    double minimum = 0.0;       // lower bound of the RMS axis
    double maximum = 0.0;       // upper bound of the RMS axis
    std::int32_t automatic = 0; // 1: bounds chosen automatically
    std::int32_t scale = 0;     // 0 linear, 1 logarithmic
};
