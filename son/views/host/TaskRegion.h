// The values the task dialog is filled with and gives back, frames at sr.
// The head window and the time views fill it; the program's task dialog
// edits it.
#pragma once

#include <algorithm>
#include <cstdint>

// The dialog counts frames in signed 32 bits: it reaches frame INT32_MAX.
inline constexpr std::uint32_t kTaskRegionLastFrame = INT32_MAX;

// A frame as the dialog can show it: frames past its reach become its last.
inline std::int32_t taskRegionFrame(std::uint32_t frame)
{
    return std::int32_t(std::min(frame, kTaskRegionLastFrame));
}

struct TaskRegion {
    float sr = -1.0f;           // frames per second of the sound file
    std::int32_t minimum = -1;  // first allowed frame (callers pass 0)
    std::int32_t maximum = -1;  // last allowed frame (the file length)
    std::int32_t spare = -1;    // the file length again; not read
    std::int32_t start = -1;    // the region
    std::int32_t end = -1;
    std::int32_t length = -1;   // end - start
};
