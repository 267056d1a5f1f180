// Narrowing, widening and moving a region of frames by whole wheel notches,
// within a sound file and never below a least length. Pure computation; any
// thread.
#pragma once

#include <cstdint>

// Frames start ... end of a file, start <= end.
struct FrameRange {
    std::uint32_t start = 0;
    std::uint32_t end = 0;

    std::uint32_t length() const { return end - start; }
    bool operator==(const FrameRange &) const = default;
};

// range narrowed (notches > 0) or widened (notches < 0) by
// son_wheel::kZoomPerNotch per notch, the frame anchor staying at the same
// share of it; its length at least minimum (at most fileLength) and at most
// fileLength, moved back inside 0 ... fileLength when it would pass an end.
// Narrowing a range no longer than minimum leaves it as it is.
FrameRange zoomRange(FrameRange range, std::uint32_t anchor, int notches, std::uint32_t minimum,
                     std::uint32_t fileLength);
// range moved later (notches > 0) or earlier by son_wheel::kMovePerNotch of
// its length per notch (at least a frame), its length kept, stopping at 0
// and at fileLength.
FrameRange moveRange(FrameRange range, int notches, std::uint32_t fileLength);
