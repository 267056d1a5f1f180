#include "osc/RecordStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace osc {

namespace {

constexpr const char *kPrefix = "/ORUX"; // the store's name: the prefix and six unique characters

std::string temporaryFolder()
{
    const char *dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

} // namespace

RecordStore::RecordStore()
{
    std::string name = temporaryFolder() + kPrefix + "XXXXXX";
    m_fd = ::mkstemp(name.data());
    if (m_fd < 0)
        m_error = std::strerror(errno);
    else
        m_path = name;
}

RecordStore::~RecordStore()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    ::unlink(m_path.c_str());
}

StoreAppend RecordStore::append(const std::byte *bytes, std::size_t count, int frameBytes, std::uint64_t limit)
{
    if (m_fd < 0)
        return StoreAppend::Failed;
    const std::uint64_t room = limit > m_size ? limit - m_size : 0;
    std::size_t take = count;
    if (take > room)
        take = static_cast<std::size_t>(room - room % static_cast<std::uint64_t>(frameBytes));
    std::size_t done = 0;
    while (done < take) {
        const ssize_t n = ::pwrite(m_fd, bytes + done, take - done, static_cast<off_t>(m_size + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // The size stays: a part written here is overwritten by the next append.
            m_error = std::strerror(n < 0 ? errno : ENOSPC);
            return StoreAppend::Failed;
        }
        done += static_cast<std::size_t>(n);
    }
    m_size += take;
    return take < count ? StoreAppend::Full : StoreAppend::Stored;
}

bool RecordStore::read(std::uint64_t offset, std::byte *out, std::size_t count) const
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(m_fd, out + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void RecordStore::rewind()
{
    m_size = 0;
    // Only frees the disk space: what lies past the size is never read.
    if (m_fd >= 0 && ::ftruncate(m_fd, 0) != 0)
        return;
}

} // namespace osc
