#include "CDataLog.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool CDataLog::open(const std::string &path)
{
    close();
    constexpr mode_t kMode = 0644;
    // O_APPEND keeps every line at the end even if an unlocked program
    // writes there too.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kMode);
    if (fd < 0)
        return false;
    // An open-file-description lock: unlike a process lock it also refuses a
    // second open in this process and survives closing other descriptors of
    // the file.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

bool CDataLog::append(std::string_view text)
{
    if (m_fd < 0)
        return false;
    const char *at = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, at, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += written;
        left -= static_cast<size_t>(written);
    }
    return ::fdatasync(m_fd) == 0;
}

void CDataLog::close()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}
