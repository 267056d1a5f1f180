// RMS curve of a sonagram item, shared by the sonagram view, which fills it,
// and the RMS pane below it, which draws it and keeps its cursor here.
// Owned by the item. UI thread only.
#pragma once

#include <cstdint>
#include <memory>

struct SfRmsRecord {
    float minimum = -1.0f; // level range of the curve, dB
    float maximum = 1.0f;
    std::unique_ptr<float[]> values; // RMS levels in dB, one per sonagram column
    std::int32_t count = 0;          // number of values
    std::int32_t cursorX = 0;        // pane cursor, window pixels
    std::int32_t cursorIndex = 0;    // 0 .. count - 1
    std::int32_t visible = 0;        // 1 once the pane has initialised
};
