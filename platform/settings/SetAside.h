// A settings file that cannot be read whole is moved aside before a new one
// takes its place, never overwritten or deleted, and the program is told
// where it went so that it can say so.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace orux::settings {

// Told the new path of each file set aside, on the thread that wrote.
using SetAsideReport = std::function<void(const std::filesystem::path &keptAs)>;

// Installs the process-wide report (empty: nobody is told) and returns the
// previous one. Any thread.
SetAsideReport setSetAsideReport(SetAsideReport report);

// Renames name in folder (open as folderFd, under its lock) to a name that
// says it is damaged, "<name>.damaged-<yyyymmdd-hhmmss>" with "-<n>" when
// that is taken, and reports it. True when it moved or was already gone;
// keptAs (when given) is then the new path, or empty when it was gone.
bool setAside(int folderFd, const std::filesystem::path &folder, const std::string &name,
              std::filesystem::path *keptAs = nullptr);

} // namespace orux::settings
