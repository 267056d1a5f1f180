// Narrowing to a 32-bit frame position without overflow.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orux::dsp {

inline int32_t saturateToInt32(long long value)
{
    return static_cast<int32_t>(std::clamp<long long>(value, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

// Truncates toward zero; NaN counts as 0.
inline int32_t truncateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    const double clamped = std::clamp<double>(value, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(clamped);
}

} // namespace orux::dsp
