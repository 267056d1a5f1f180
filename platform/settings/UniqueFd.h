// Owner of one file descriptor; closes it when destroyed. One thread at a time.
#pragma once

#include <unistd.h>

namespace orux::settings {

class UniqueFd {
public:
    explicit UniqueFd(int fd) : m_fd(fd) {}
    ~UniqueFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;

    // The descriptor, or -1 when none is held.
    int get() const { return m_fd; }

    // Closes at once; false when close failed, which can be a failed write-back.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd >= 0 && ::close(fd) == 0;
    }

private:
    int m_fd;
};

} // namespace orux::settings
