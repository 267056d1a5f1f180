/*
 * Computes each frame from its absolute number, so consecutive blocks join without a jump in
 * either sine.
 */
#include "osc/DemoTone.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace osc {

void demoTone(const orux::audio::PcmFormat &format, std::uint64_t firstFrame, std::byte *samples, std::size_t frames)
{
    // Seeding from the first frame makes the noise repeatable for a given block start.
    std::uint32_t noise = static_cast<std::uint32_t>(firstFrame) * 2654435761u;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(firstFrame + i) / format.rate;
        noise = noise * 1664525u + 1013904223u;
        // The upper 16 bits scale to -100 up to just under 100, small beside the amplitude of
        // 12000.
        const double hiss = (static_cast<double>(noise >> 16) / 65536.0 - 0.5) * 200.0;
        const std::int16_t frame[2] = {static_cast<std::int16_t>(12000.0 * std::sin(2.0 * M_PI * 440.0 * t) + hiss),
                                       static_cast<std::int16_t>(6000.0 * std::sin(2.0 * M_PI * 660.0 * t + 0.5))};
        std::memcpy(samples + i * format.bytesPerFrame(), frame, format.bytesPerFrame());
    }
}

} // namespace osc
