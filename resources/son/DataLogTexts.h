// What the information text says when a measurement line could not be kept.
#pragma once

namespace son_shell_text {

inline constexpr const char *kDataLogNotWritten =
    "The measurement was NOT written: the data log is not open or could not be written.\r\n"
    "Choose a data log file and press W again.";

} // namespace son_shell_text
