/*
 * Writes text to path by one of two routes. A stream target is opened and written in place, while
 * for other paths a temporary file is filled, synced and closed before it is renamed over the
 * target. Once the temporary file exists, a failed step removes it again.
 */
#include "ValueFile.h"

#include "OutputTarget.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kTemporarySuffix = ".XXXXXX";
// New files get the usual rights; the process's umask still applies.
constexpr mode_t kFileMode = 0666;

bool writeAll(int fd, const std::string &text)
{
    // write may accept only part of the text, so done marks where the next call resumes. Empty
    // text succeeds without a call.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool writeValueFile(const std::string &path, const std::string &text, std::string &error)
{
    // A rename would put a regular file in the stream's place. There is no O_CREAT, so the target
    // has to exist.
    if (orux::settings::isStreamTarget(path)) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        const bool written = fd >= 0 && writeAll(fd, text);
        // Saved at once, because close can overwrite errno.
        const int writeErrno = errno;
        if (fd >= 0 && ::close(fd) != 0 && written) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            return false;
        }
        if (!written)
            error = "cannot write " + path + ": " + std::strerror(writeErrno);
        return written;
    }
    // Beside the target, so the rename stays on one file system.
    std::string part = path + kTemporarySuffix;
    // mkstemp fills in the X's within part itself, so part names the real file from here on.
    const int fd = ::mkstemp(part.data());
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, kFileMode & ~mask);
    // Synced before the rename, so that after a crash path does not name a file whose data never
    // reached the disk.
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error = "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
        ::unlink(part.c_str());
        return false;
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + ": " + std::strerror(errno);
        ::unlink(part.c_str());
        return false;
    }
    return true;
}
