// Why a path named as a sound file cannot be opened: the message that
// OruxSon shows in a box and the tools print on standard error.
#pragma once

namespace son_open_failure {

// The path as given, then the reason: the system's own text for a failed
// open ("No such file or directory", "Permission denied", "Is a directory")
// or one of the reasons below.
inline constexpr const char *kCannotOpen = "Cannot open %s: %s";
inline constexpr const char *kNotRegularFile = "Not a regular file (a pipe, a device or a socket)";
inline constexpr const char *kNoSampleFrames = "The file holds no sample frames";

} // namespace son_open_failure
