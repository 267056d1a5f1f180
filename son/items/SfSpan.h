// The frame span an analysis item was made for; owned by the item.
#pragma once

#include <cstdint>

struct SfSpan {
    uint32_t start = 0;   // first frame
    uint32_t end = 0;     // last frame
    uint32_t length = 0;  // end - start, frames
    uint32_t channel = 0; // 0-based
};
