// Texts and numbers of the sonagram and spectrum computations that reach the user.
#pragma once

namespace son_analysis {

// A spectrum whose first frame would run past the end of the file.
inline constexpr const char *kExceedsFileLength = "FFT-Length exceeds the File-Length";

// The level in dB that stands for no energy at all: a spectrum bin of zero
// power and a sonagram column whose windowed frame is all zeros read it, and
// no level of a spectrum, an average or an RMS curve reads below it. It is
// 10 log10 2^-149, the level of the smallest positive single-precision power,
// so every bin with any energy reads at or above it, while averages, plots,
// status texts, log lines and sfanalyze's tables stay finite.
inline constexpr double kSilenceDb = -448.534693539332;

// The smallest level window of the RMS pane, dB. About the smallest change
// of loudness one hears, so a steady tone's ripple of a ten-thousandth of a
// dB draws as the flat line it sounds like, and the labels a window this
// wide gets ("71.4", "71.8") differ and fit left of the pane.
inline constexpr double kRmsMinimumSpanDb = 1.0;

} // namespace son_analysis
