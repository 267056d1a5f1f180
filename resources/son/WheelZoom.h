// The mouse wheel over the head and the time views: how far one notch
// narrows, widens or moves a region, the least region each may shrink to,
// and the key that goes back to a view's previous region.
#pragma once

#include <cstdint>

namespace son_wheel {

// Wheel units of one notch (Qt's angle delta: eighths of a degree).
inline constexpr int kNotch = 120;
// One notch forward keeps this share of the region's length around the
// pointer; one notch back divides by it.
inline constexpr double kZoomPerNotch = 0.8;
// One notch of Shift+wheel or of a horizontal wheel moves the region by this
// share of its length.
inline constexpr double kMovePerNotch = 0.1;

// The head's selection keeps at least this many pixels of the plot.
inline constexpr int kHeadMinimumPixels = 2;
// A waveform window keeps at least this many frames.
inline constexpr std::uint32_t kWaveMinimumFrames = 32;
// A sonagram window keeps at least one FFT length (its Lfft).

// Back to the region a view showed before its last wheel change:
// Qt::Key_Backspace, without modifiers (Alt+Backspace stays Undo).
inline constexpr int kRegionBackKey = 0x01000003;

} // namespace son_wheel
