// Non-canonical, non-echoing, non-blocking mode of a terminal for the life
// of the object; the previous mode comes back on destruction.
#pragma once

#include <termios.h>

namespace orux::dsp {

class RawTerminal {
public:
    explicit RawTerminal(int fd);
    ~RawTerminal();
    RawTerminal(const RawTerminal &) = delete;
    RawTerminal &operator=(const RawTerminal &) = delete;

    // True when the mode was switched and bytes can be read without waiting.
    bool active() const { return m_active; }

    // One waiting byte into *byte; false when none is waiting.
    bool readByte(char *byte) const;

private:
    int m_fd;
    termios m_saved{};
    bool m_active = false;
};

} // namespace orux::dsp
