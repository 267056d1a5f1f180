/*
 * Turns block peaks into levels, and keeps the hold marker and clip lamp on the caller's clock.
 */
#include "osc/OscLevel.h"

#include <cmath>

namespace osc {

double fullScale(int bps)
{
    return 20.0 * std::log10(std::pow(2.0, 8.0 * bps)) - 10.0 * std::log10(8.0);
}

double peakLevel(double peak, double fs)
{
    // For two bytes a peak of 32768 gives 90.31 - 87.30 - 3.01, which is 0 dBFS.
    const double level = (peak > 0.0 ? 20.0 * std::log10(peak) : 0.0) - fs + 20.0 * std::log10(std::sqrt(2.0) * 0.5);
    return level > 0.0 ? 0.0 : level;
}

double LevelHold::update(double current, std::uint32_t now)
{
    if (current > level) {
        level = current;
        tick = now;
    }
    // Taken before the expiry check, so an expired marker shows its old level once more and drops
    // on the next update.
    const double shown = level;
    if (tick + kHoldMs < now) {
        level = current;
        tick = now;
    }
    return shown;
}

LampChange ClipLamp::update(bool overload, std::uint32_t now)
{
    LampChange change = LampChange::None;
    if (overload) {
        change = LampChange::Lit;
        tick = now;
    }
    if (tick + kClipMs < now) {
        change = LampChange::Dark;
        tick = now;
    }
    return change;
}

bool isOverload(double peak, int bps)
{
    return peak > std::ldexp(1.0, 8 * bps - 1) - 1.0;
}

} // namespace osc
