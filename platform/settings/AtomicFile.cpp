/*
 * Reads and writes small files with plain system calls, so that a reader meets either the old or
 * the new contents. replaceFile() fills a temporary file in the target's own folder and renames it
 * into place; readSmallFile() gives up on a file that grows under it, since files replaced this
 * way do not. removeTemporaryFiles() recognises leftovers by the prefix that uniqueTemporaryName()
 * puts on each name.
 */
#include "AtomicFile.h"

#include "UniqueFd.h"

#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orux::settings {

namespace {

// Settings files never start with a dot, so these names cannot be taken for one.
constexpr std::string_view kTemporaryPrefix = ".tmp-";

// write() may take only part of the bytes, so the loop goes on with the rest. A result of 0 counts
// as failure, or the loop might never end.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The process id keeps running processes apart, the atomic counter the threads of one process:
// ".tmp-4711-0", then ".tmp-4711-1".
std::string uniqueTemporaryName()
{
    static std::atomic<unsigned> counter{0};
    return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + '-' + std::to_string(counter++);
}

} // namespace

std::optional<std::string> readSmallFile(const std::filesystem::path &path, std::size_t maxBytes)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer. The type and size are
    // then asked of the open descriptor, so they belong to the file being read even if the path is
    // replaced meanwhile.
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || static_cast<std::size_t>(status.st_size) > maxBytes)
        return std::nullopt;
    // One byte more than the size, to notice a file that grew meanwhile.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    // For a file of 100 bytes the buffer has 101: filling it means growth, while 100 or fewer pass
    // and are cut to length. An empty file gives an empty string, not nullopt.
    if (filled == bytes.size()) // still growing: not a file that was replaced whole
        return std::nullopt;
    bytes.resize(filled);
    return bytes;
}

bool replaceFile(int folderFd, const std::string &name, std::string_view bytes)
{
    const std::string temporary = uniqueTemporaryName();
    // O_EXCL refuses a name that already exists instead of writing into it. Mode 0600 gives access
    // to the owner alone.
    UniqueFd file(::openat(folderFd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.get() < 0)
        return false;
    // The order matters: the bytes must be on disk before the rename, or a power cut could leave
    // the new name on an incomplete file. A failing step skips those after it, so the old file is
    // not touched.
    const bool written = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close()
        && ::renameat(folderFd, temporary.c_str(), folderFd, name.c_str()) == 0;
    if (!written) {
        ::unlinkat(folderFd, temporary.c_str(), 0);
        return false;
    }
    // Without this the rename itself may not survive a power cut.
    return ::fsync(folderFd) == 0;
}

bool removeFile(int folderFd, const std::string &name)
{
    // A file that is already gone counts as removed.
    if (::unlinkat(folderFd, name.c_str(), 0) != 0 && errno != ENOENT)
        return false;
    return ::fsync(folderFd) == 0;
}

void removeTemporaryFiles(int folderFd)
{
    // closedir() closes the descriptor it was given, so it gets a duplicate and the caller's stays
    // open, along with a flock held through it. The two share one read position, hence the rewind
    // before listing.
    const int listFd = ::dup(folderFd);
    DIR *folder = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (folder == nullptr) {
        if (listFd >= 0)
            ::close(listFd);
        return;
    }
    ::rewinddir(folder);
    while (const dirent *entry = ::readdir(folder)) {
        if (std::string_view(entry->d_name).starts_with(kTemporaryPrefix))
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(folder);
}

} // namespace orux::settings
