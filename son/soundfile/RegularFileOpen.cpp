/*
 * Opens a path first and then examines the descriptor, so the type check applies to the very file
 * that was opened.
 */
#include "RegularFileOpen.h"

#include "resources/son/OpenFailureTexts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

SfOpenedFile sfOpenRegularFile(const char *path)
{
    // Without O_NONBLOCK, opening a FIFO for reading waits for a writer; on a
    // regular file the flag changes nothing.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, because later calls such as close may overwrite errno.
        const int error = errno;
        return {-1, std::strerror(error), error};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return {-1, std::strerror(error), error};
    }
    if (S_ISREG(status.st_mode))
        return {fd, {}, 0};
    ::close(fd);
    // Opening a folder read-only succeeds, so its error has to be supplied here.
    if (S_ISDIR(status.st_mode))
        return {-1, std::strerror(EISDIR), EISDIR};
    return {-1, son_open_failure::kNotRegularFile, 0};
}

std::string sfCannotOpenMessage(const std::string &path, const std::string &reason)
{
    const char *format = son_open_failure::kCannotOpen;
    // This first call only measures; the length excludes the terminating NUL, hence the + 1 below.
    const int size = std::snprintf(nullptr, 0, format, path.c_str(), reason.c_str());
    std::string text(static_cast<size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, format, path.c_str(), reason.c_str());
    return text;
}
