// Exclusive lock of a settings folder for the time of one change, so that
// threads and processes never interleave their read-change-write of a file.
// Blocks while another holder exists. One thread per object.
#pragma once

#include "UniqueFd.h"

#include <filesystem>

namespace orux::settings {

class FolderLock {
public:
    // Opens folder (making it and its parents first when create is set) and
    // locks it; locked() tells whether that worked.
    FolderLock(const std::filesystem::path &folder, bool create);

    bool locked() const { return m_locked; }

    // The open folder, for the *at() calls of a change; valid while locked.
    int folderFd() const { return m_folder.get(); }

private:
    UniqueFd m_folder;
    bool m_locked = false;
};

} // namespace orux::settings
