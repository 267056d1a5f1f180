// How far the head bar, the analysis views and their task regions reach into
// a sound file. Their positions are unsigned 32-bit frames (the task region's
// words), so they cover a file up to frame 4294967295, about 24.8 hours at
// 48 kHz; the readers, the overview and the player count in 64 bits.
#pragma once

#include "SfRecord.h"

#include <algorithm>
#include <cstdint>

inline constexpr std::int64_t kSfViewFramesMax = UINT32_MAX;

// The frames the views reach: the file's length, at most kSfViewFramesMax.
inline std::uint32_t sfViewFrames(const SfRecord &rec)
{
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(rec.len, 0, kSfViewFramesMax));
}
