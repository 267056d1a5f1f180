// What the file's information says about a header that a reader had to
// repair: one line per note, after the file's own lines.
#pragma once

namespace son_file_note {

inline constexpr const char *kInfoLine = "\nNote:\t%s";
inline constexpr const char *kDataToFileEnd =
    "The header's data size was unset or overflowed past 4 GiB; the data runs to the end of the file";

} // namespace son_file_note
