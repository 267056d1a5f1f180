// Texts, formats and numbers of the sonagram window: its progress text,
// status texts, information box, printed page, data-log lines and keys.
#pragma once

namespace son_sonagram {

// Shown every kProgressColumns columns while the sonagram is computed, with
// the per cent done.
inline constexpr const char *kProgressText = "SON %.2f Proz.";
inline constexpr int kProgressColumns = 16;
// The computation is looked at this often (milliseconds) while it runs.
inline constexpr int kProgressPollMs = 20;
// Shown instead of the progress when Esc stopped the computation.
inline constexpr const char *kCancelledText = "SON cancelled";

// Status text of the sonagram pane: the file name shortened to its last
// kNameChars characters, then the cursor and block, pixels from the plot's
// left edge and precise times.
inline constexpr int kNameChars = 25;
inline constexpr const char *kCursorLine = "\r\nCurPos:\t[%04d] %s\r\n";
inline constexpr const char *kBlockStartLine = "BlockSt:\t[%04d] %s\r\n";
inline constexpr const char *kBlockEndLine = "BlockEn:\t[%04d] %s\r\n";
inline constexpr const char *kBlockLengthLine = "BlockLe:\t[%04d] %s";

// Status text of the RMS pane: index, compact time and level.
inline constexpr const char *kRmsLine = "\r\nRMS\r\n[%04d] %s %gdB";

// Information box: the sound file, the task region, the settings.
inline constexpr const char *kInfoFile = "Filename: %s\nFmt:\t%s\nSr:\t%ld\nNch:\t%d\nBps:\t%d\nLen:\t%gs";
inline constexpr const char *kInfoRegion = "\n\nStart:\t%gs\nEnd:\t%gs\nLen:\t%gs\nChan:\t%d";
inline constexpr const char *kInfoParams =
    "\n\nLfft:\t%d\nLWdw:\t%d\nIWin:\t%d\nFl:\t%d\nRa:\t%d\ndBMax: \t%.2f\nFMin:\t%f\nFMax:\t%f";
inline constexpr const char *kFormatWave = "WAVE";
inline constexpr const char *kFormatAiff = "AIFF";
inline constexpr const char *kFormatUnknown = "Unknown";

// Axes: time in seconds, frequency in kHz.
inline constexpr const char *kTimeUnit = "s";
inline constexpr const char *kFrequencyFormat = "%g";
inline constexpr double kHzPerKhz = 1000.0;
inline constexpr const char *kRmsFormat = "%g";

// Printed page: title (file, channel, start and end, Lfft, Range), the
// frequency axis label, the RMS strip's label, the line pen
// (resolution / kPrintPenDivisor + 1 pixels) and the curve's headroom.
inline constexpr const char *kPrintTitle = "SON: %s Ch%d %s_%s lfft=%d ra=%d";
inline constexpr const char *kPrintFrequencyLabel = "Frequency in KHz";
inline constexpr const char *kPrintRmsLabel = "RMS";
inline constexpr int kPrintPenDivisor = 300;
inline constexpr double kPrintRmsHeadroom = 1.1;

// Data-log lines: the sonagram's and the RMS pane's, numbers in comma
// notation with kLogDecimals decimals. The RMS line's window field.
inline constexpr const char *kSonLogLine = "SON\t%s\t%d\t%s\t%s\t%d\t%d\t%s\t%s\r\n";
inline constexpr const char *kRmsLogLine = "RMS\t%s\t%d\t%s\t%s\t%d\t%d\t%s\t%s\r\n";
inline constexpr int kLogDecimals = 3;
inline constexpr int kRmsLogWindow = -1;

// Keys: Ctrl makes cursor steps this many pixels.
inline constexpr int kCtrlStep = 10;

} // namespace son_sonagram
