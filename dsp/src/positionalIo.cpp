#include "positionalIo.h"

#include <cerrno>
#include <unistd.h>

namespace orux::dsp {

namespace {

// A transfer that stops after some bytes reports what it moved; the caller
// sees the error on its next call at the following offset.
template <typename Byte, typename Transfer>
ssize_t transferAt(int fd, Byte *bytes, size_t size, off_t offset, Transfer transfer)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t got = transfer(fd, bytes + done, size - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return done > 0 ? static_cast<ssize_t>(done) : -1;
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

} // namespace

ssize_t readAt(int fd, void *buffer, size_t size, off_t offset)
{
    return transferAt(fd, static_cast<unsigned char *>(buffer), size, offset, ::pread);
}

ssize_t writeAt(int fd, const void *data, size_t size, off_t offset)
{
    return transferAt(fd, static_cast<const unsigned char *>(data), size, offset, ::pwrite);
}

} // namespace orux::dsp
