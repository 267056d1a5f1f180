// The region the task dialog edits, in frames of a sound file. The caller
// fills every value; after OK start and end hold the accepted region.
// A plain record; any thread.
#pragma once

#include <cstdint>

struct TaskDialogValues {
    float sr = -1.0f;          // frames per second, for the time texts
    std::int32_t minimum = -1; // first allowed frame (callers pass 0)
    std::int32_t maximum = -1; // last allowed frame (callers pass the file length)
    std::int32_t spare = -1;   // the file length again; not read
    std::int32_t start = -1;   // first frame of the region
    std::int32_t end = -1;     // last frame of the region
    std::int32_t length = -1;  // end - start
};

// The values of the region start ... end of a file of frames frames at sr.
inline TaskDialogValues taskDialogValues(float sr, std::int32_t frames, std::int32_t start, std::int32_t end)
{
    return {sr, 0, frames, frames, start, end, end - start};
}
