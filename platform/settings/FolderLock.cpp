/*
 * Takes an flock on the folder itself, so no lock file is needed; the lock lasts until the
 * descriptor is closed. Each object opens the folder anew and thus holds a lock of its own, so a
 * thread that makes a second one for the same folder while holding the first waits forever.
 */
#include "FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>

namespace orux::settings {

static int openFolder(const std::filesystem::path &folder, bool create)
{
    if (create) {
        std::error_code error;
        // The error is not looked at: if the folder could not be made, the open below fails and
        // reports it.
        std::filesystem::create_directories(folder, error);
    }
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FolderLock::FolderLock(const std::filesystem::path &folder, bool create)
    : m_folder(openFolder(folder, create))
{
    if (m_folder.get() < 0)
        return;
    int result = 0;
    do
        result = ::flock(m_folder.get(), LOCK_EX);
    while (result != 0 && errno == EINTR);
    m_locked = result == 0;
}

} // namespace orux::settings
