// Where the monitor's eleven panels sit in its window. Pure; any thread.
#pragma once

namespace osc {

// Window pixels; right and bottom are exclusive, like QRect::adjusted edges.
struct OscRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const OscRect &) const = default;
};

struct OscPanels {
    OscRect waveL, waveR;
    OscRect specL, specR;
    OscRect sonL, sonR;
    OscRect barL, barR;
    OscRect clipL, clipR;
    OscRect xy;
    bool operator==(const OscPanels &) const = default;
};

// Text extents of the default GUI font that the layout depends on, pixels.
struct OscTextSizes {
    int labelWidth = 0;  // width of "24.0"
    int labelHeight = 0; // height of "24.0"
    int unitWidth = 0;   // width of "dBFS"
    int unitHeight = 0;  // height of "dBFS"
};

// The panels of a client area of width × height pixels.
OscPanels oscLayout(int width, int height, const OscTextSizes &text);

} // namespace osc
