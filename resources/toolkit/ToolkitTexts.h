// Texts and formats of the spectral and display toolkit: time notations,
// note names, axis labels and the printed page. Formats are printf formats
// read in the "C" locale.
#ifndef ORUX_RESOURCES_TOOLKIT_TEXTS_H
#define ORUX_RESOURCES_TOOLKIT_TEXTS_H

namespace toolkit_text {

// Compact time notation, chosen by the signs of hours, minutes and seconds.
inline constexpr const char *kHoursMinutesSeconds = "%dh%dm%gs";
inline constexpr const char *kHoursSeconds = "%dh%gs";
inline constexpr const char *kHoursMinutes = "%dh%dm";
inline constexpr const char *kMinutesSeconds = "%dm%gs";
inline constexpr const char *kMinutes = "%dm";
inline constexpr const char *kSeconds = "%gs";

// Precise time notation: milliseconds always shown.
inline constexpr const char *kPreciseHours = "%01dh%02dm%06.3fs";
inline constexpr const char *kPreciseMinutes = "%02dm%06.3fs";
inline constexpr const char *kPreciseSeconds = "%.3fs";

// Note names from C upwards, and name, octave and deviation in cents.
inline constexpr const char *kNoteNamesEnglish[12] = {
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};
inline constexpr const char *kNoteNamesGerman[12] = {
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "B", "H"};
inline constexpr const char *kNoteWithCents = "%s%d%+.2gCent";

// A shortened path: first character, this mark, then the path's tail.
inline constexpr const char *kShortPathMark = "...";

// Axis labels: a value followed by its unit.
inline constexpr const char *kValueWithUnit = "%g%s";
inline constexpr const char *kPlainValue = "%g";

// Screen axes' font: the widest usual label left of a plot, the pixels it
// may take there (28-pixel inset less the 6-pixel gap), the height of the
// band below a plot (15-pixel inset less the 2-pixel gap) and the smallest
// size still readable.
inline constexpr const char *kAxisFitLabel = "-88.8";
inline constexpr int kAxisLabelRoom = 22;
inline constexpr int kAxisLineRoom = 13;
inline constexpr int kAxisSmallestPixels = 6;

// Printed pages.
inline constexpr const char *kPrintFontFamily = "Arial";
inline constexpr const char *kPrintFooter = "Orux sound analysis";

} // namespace toolkit_text

#endif
