// Display data of a waveform item: raw samples or a min/max envelope of its
// task region, made by the waveform view. Owned by the item. UI thread only.
#pragma once

#include <cstdint>
#include <memory>

struct SfWavDisplay {
    std::unique_ptr<float[]> data; // sample values
    std::int32_t count = 0;        // number of values
    float minimum = 0.0f;          // display range, sample units
    float maximum = 0.0f;
};
