// Texts and numbers of the task dialog, where a region of the sound file is
// typed as times.
#pragma once

namespace son_task_dialog {

inline constexpr int kTemplate = 144;
inline constexpr const char *kCaption = "Task";

inline constexpr int kStart = 1058;
inline constexpr int kEnd = 1064;
inline constexpr int kLength = 1068;
inline constexpr const char *kStartLabel = "Start:";
inline constexpr const char *kEndLabel = "End:";
inline constexpr const char *kLengthLabel = "Length:";
inline constexpr const char *kOk = "OK";
inline constexpr const char *kCancel = "Cancel";

// Frames are shown in the precise time notation: hours, minutes and seconds
// with three decimals, leading zero units left out.
inline constexpr int kTimeStyle = 1;

} // namespace son_task_dialog
