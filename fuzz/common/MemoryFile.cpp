/*
 * Copies the input into an anonymous in-memory file; its path goes through this process's own
 * descriptor, so it stops working once the object is destroyed.
 */
#include "MemoryFile.h"

#include "FuzzCheck.h"

#include <sys/mman.h>
#include <unistd.h>

MemoryFile::MemoryFile(const uint8_t *data, size_t size)
    : m_fd(memfd_create("fuzz-input", MFD_CLOEXEC))
{
    FUZZ_CHECK(m_fd >= 0);
    // write may take fewer bytes than asked, so each pass continues at done.
    for (size_t done = 0; done < size;) {
        const ssize_t n = ::write(m_fd, data + done, size - done);
        FUZZ_CHECK(n > 0);
        done += static_cast<size_t>(n);
    }
    m_path = "/proc/self/fd/" + std::to_string(m_fd);
}

MemoryFile::~MemoryFile() { ::close(m_fd); }
