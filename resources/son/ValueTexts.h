// Texts of "Copy Values" and "Export Values...": the file chooser and the
// message of a failed write.
#pragma once

namespace son_value_text {

inline constexpr const char *kChooserTitle = "Export Values";
// The first filter is the default; its suffix is added to a bare name.
inline constexpr const char *kTsvFilter = "Tab-separated Values (*.tsv)";
inline constexpr const char *kCsvFilter = "Comma-separated Values (*.csv)";
inline constexpr const char *kTsvSuffix = "tsv";
inline constexpr const char *kCsvSuffix = "csv";
// %1: the reason, e.g. "cannot write /data/a.csv: Permission denied".
inline constexpr const char *kWriteFailed = "The values were not saved: %1.";

// A waveform region of at most this many frames is exported sample by
// sample; a longer one as the minimum and maximum of each display chunk.
inline constexpr int kSampleRowLimit = 65536;

} // namespace son_value_text
