// Texts, formats and numbers of the head window: the overview of the current
// sound file in the head bar.
#pragma once

namespace son_head {

// Plot rectangle inside the head window's client area, pixels. Selection
// and cursor pixels count from kPlotLeft.
inline constexpr int kPlotLeft = 22;
inline constexpr int kPlotTop = 4;
inline constexpr int kPlotRight = 4;
inline constexpr int kPlotBottom = 16;

// Channel c of K spans the rows (c H) / K + kStripTop up to, not including,
// ((c + 1) H) / K + kStripEnd of a plot H pixels high; its inverted band
// ends at ((c + 1) H) / K + kBandEnd, inside the strip's frame.
inline constexpr int kStripTop = 5;
inline constexpr int kStripEnd = 4;
inline constexpr int kBandEnd = 3;

// Pixels a cursor or edge key moves, and with Ctrl held.
inline constexpr int kKeyStep = 1;
inline constexpr int kCtrlKeyStep = 10;

// The piece played after an arrow key moves the cursor: sr / this frames.
inline constexpr int kCursorPieceDivisor = 10;

// Labels of the vertical axis, by display method.
inline constexpr const char *kWaveLabel = "WAV";
inline constexpr const char *kRmsLabel = "RMS";
// Unit of the time axis.
inline constexpr const char *kTimeUnit = "s";

// The file name in the status text keeps its last this many characters.
inline constexpr int kStatusNameLength = 25;

// Status text: the shortened file name, then these with headChan and the
// file length, headSelLeft - 22 and headStart, headSelRight - 22 and
// headEnd, the band's width and headEnd - headStart.
inline constexpr const char *kStatusTotal = "\r\nChan: %d\tTotal:  %s\r\n";
inline constexpr const char *kStatusStart = "Start:\t[%04d] %s\r\n";
inline constexpr const char *kStatusEnd = "End:\t[%04d] %s\r\n";
inline constexpr const char *kStatusLength = "Length:\t[%04d] %s";

// The info text while playing, with the play time.
inline constexpr const char *kPlayText = "PLAY %s";

// Information box: the file, the head selection, the time of one pixel.
inline constexpr const char *kInfoFile = "Filename: %s\nFmt:\t%s\nSr:\t%ld\nNch:\t%d\nBps:\t%d\nLen:\t%gs";
inline constexpr const char *kInfoSelection = "\n\nStart:\t%gs\nEnd:\t%gs\nChan:\t%d";
inline constexpr const char *kInfoPixel = "\n\ndTime:\t%gs";
// Format names of the information box, by format flag.
inline constexpr const char *kFormatWave = "WAVE";
inline constexpr const char *kFormatAiff = "AIFF";
inline constexpr const char *kFormatUnknown = "Unknown";

} // namespace son_head
