// The work arrays of one capture run, sized at its start: what the engine
// decodes and the displays process and draw. Window thread.
#pragma once

#include <cstdint>
#include <vector>

namespace osc {

struct CaptureArrays {
    std::vector<float> waveL, waveR;               // Lfft decoded samples per channel
    std::vector<float> specL, specR;               // Lfft + 2: windowed samples, then dB in place
    std::vector<float> window;                     // Lfft window values of type Iwin
    std::vector<float> hold;                       // nch × Lfft peak-hold values, channel 1 first
    std::vector<std::uint32_t> holdTicks;          // their last update, ms
};

} // namespace osc
