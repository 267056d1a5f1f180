// Labels of the analysis items, shown in the project tree and as window
// titles. The %s fields are compact time texts of the analysed frames.
#pragma once

namespace son_item_text {

// Channel, start time, end time, FFT length.
inline constexpr const char *kSonLabel = "SON: %d, %s_%s %d";
inline constexpr const char *kFftSpanLabel = "FFT: %d, %s_%s %d";
// Channel, time of the single analysed frame, FFT length.
inline constexpr const char *kFftFrameLabel = "FFT: %d, %s %d";
// Channel, start time, end time.
inline constexpr const char *kWavLabel = "WAV: %d, %s_%s";

} // namespace son_item_text
