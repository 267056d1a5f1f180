// What the Python module orux says about its own arguments (the analyses'
// options speak with sfanalyze's words).
#pragma once

namespace module_text {

inline constexpr const char *kArrayNeedsRate = "an array of samples needs its sample_rate";
inline constexpr const char *kFileHasRate = "sample_rate belongs to an array; a file has its own";
inline constexpr const char *kSampleTypes = "samples must be int8, uint8, int16, int32, float32 or float64, not ";
inline constexpr const char *kSampleShape = "samples must be a 1-D array or a 2-D array of frames x channels";
inline constexpr const char *kSampleCount = "samples must hold at least one frame of 1 to 65535 channels";
inline constexpr const char *kSampleRate = "sample_rate must be a whole number of Hz from 1";
inline constexpr const char *kCommands = "command must be sonagram, spectrum or levels";
// The name an array goes by where a file's path would stand.
inline constexpr const char *kArrayName = "array";

} // namespace module_text
