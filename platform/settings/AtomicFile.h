// Whole-file reads and all-or-nothing replacement of small files in one
// folder. Any thread; callers that replace files hold the folder's lock.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orux::settings {

// Bytes of a regular file of at most maxBytes; empty when the file is
// missing, unreadable, too large or not a regular file (a FIFO never blocks).
std::optional<std::string> readSmallFile(const std::filesystem::path &path, std::size_t maxBytes);

// Replaces the file name in the folder open as folderFd: writes a temporary
// file there, flushes it to disk, renames it over name and flushes the
// folder, so the file is always either the old or the new one. On failure
// the old file stays and the temporary file is removed.
bool replaceFile(int folderFd, const std::string &name, std::string_view bytes);

// Removes the file name and flushes the folder. True when it is gone.
bool removeFile(int folderFd, const std::string &name);

// Removes what writes interrupted by a crash left behind. Only while holding
// the folder's lock, so that no write in progress loses its file.
void removeTemporaryFiles(int folderFd);

} // namespace orux::settings
