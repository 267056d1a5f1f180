// Texts of the sonagram and spectrum computations that reach the user.
#pragma once

namespace son_analysis {

// A spectrum whose first frame would run past the end of the file.
inline constexpr const char *kExceedsFileLength = "FFT-Length exceeds the File-Length";

} // namespace son_analysis
