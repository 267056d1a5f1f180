#include "RawTerminal.h"

#include <cerrno>
#include <unistd.h>

namespace orux::dsp {

RawTerminal::RawTerminal(int fd)
    : m_fd(fd)
{
    if (::tcgetattr(m_fd, &m_saved) != 0)
        return;
    termios raw = m_saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // A read returns at once with whatever is waiting, possibly nothing.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    // TCSANOW keeps keys typed before the call; they become readable.
    m_active = ::tcsetattr(m_fd, TCSANOW, &raw) == 0;
}

RawTerminal::~RawTerminal()
{
    if (m_active)
        ::tcsetattr(m_fd, TCSANOW, &m_saved);
}

bool RawTerminal::readByte(char *byte) const
{
    for (;;) {
        const ssize_t got = ::read(m_fd, byte, 1);
        if (got == 1)
            return true;
        if (got < 0 && errno == EINTR)
            continue;
        return false;
    }
}

} // namespace orux::dsp
