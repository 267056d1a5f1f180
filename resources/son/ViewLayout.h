// Geometry and flags shared by the analysis views: the insets of the plot
// rectangle inside a view's client area, the head window's insets, and the
// bits of the time-cursor state.
#pragma once

namespace son_view {

// Plot rectangle of an analysis view, pixels inset from the client area.
// Cursor and block pixels count from kPlotLeft, whatever the rectangle.
inline constexpr int kPlotLeft = 28;
inline constexpr int kPlotTop = 4;
inline constexpr int kPlotRight = 4;
inline constexpr int kPlotBottom = 15;

// Context-menu pop-ups of the view menu; kNoContextMenu for none.
inline constexpr int kNoContextMenu = -1;
inline constexpr int kSpectrumContextMenu = 0;
inline constexpr int kTimeContextMenu = 2;
inline constexpr int kSonagramContextMenu = 3;

// A context menu asked for by the keyboard opens this far inside the view.
inline constexpr int kKeyboardMenuOffset = 5;

// Cursor state bits of the sonagram, waveform and head windows.
inline constexpr int CF_VISIBLE = 0x01;
inline constexpr int CF_EDGE_START = 0x10;
inline constexpr int CF_EDGE_END = 0x20;
inline constexpr int CF_BLOCK_MOVED = 0x80;
inline constexpr int CF_CURSOR_MOVED = 0x100;

} // namespace son_view
