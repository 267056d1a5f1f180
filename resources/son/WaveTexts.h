// Texts, formats and numbers of the waveform view: its status text, the
// labels of its amplitude axis, its printed page and the constants of its
// display data and keys.
#pragma once

namespace son_wave {

// Status text with an empty block: cursor index and compact time, then the
// display value at the cursor.
inline constexpr const char *kCursorLine = "CurPos:\t[%04d] %s\r\n";
inline constexpr const char *kValueLine = "%gp\r\n";
// Status text with a block: pixels from the plot's left edge and precise
// times of its edges and length, then the frequency whose period it is.
inline constexpr const char *kBlockStartLine = "BlockSt:\t[%04d] %s\r\n";
inline constexpr const char *kBlockEndLine = "BlockEn:\t[%04d] %s\r\n";
inline constexpr const char *kBlockLengthLine = "BlockLe:\t[%04d] %s\r\n";
inline constexpr const char *kFrequencyLine = "Frequ  :\t %gHz";

// Amplitude axis: the zero line's label and the format of the others
// (per cent of full scale).
inline constexpr const char *kZeroLabel = "0%";
inline constexpr const char *kStepLabelFormat = "%.3g";
// Labels end this many pixels left of the plot; ticks reach this far left.
inline constexpr int kLabelGap = 6;
inline constexpr int kTickLength = 5;

// Time axis unit, screen and page.
inline constexpr const char *kTimeUnit = "s";

// Printed page: title (file name, channel, start and end times) and the
// vertical axis label.
inline constexpr const char *kPrintTitle = "WAV: %s Ch%d %s_%s";
inline constexpr const char *kPrintAmplitudeLabel = "Percentage";
// The data pen is page resolution / kPrintPenDivisor + 1 pixels wide.
inline constexpr int kPrintPenDivisor = 300;

// Display data: at most this many values per pixel of the screen's width;
// the display range is this much wider than the largest absolute value.
inline constexpr int kValuesPerScreenPixel = 2;
inline constexpr double kDisplayHeadroom = 1.1;

// Keys: Ctrl makes steps this many times larger; "PlayWithCursor" plays
// sr / kCursorPlayDivisor frames after a cursor step.
inline constexpr int kCtrlStep = 10;
inline constexpr int kCursorPlayDivisor = 10;

} // namespace son_wave
