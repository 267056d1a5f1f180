/*
 * Keeps captured bytes in a uniquely named, locked file, and their format and gap marks in a text
 * sidecar. A new store should get setFormat before its first append, as a leftover without a
 * readable sidecar cannot be taken over. leftoverStores finds files whose lock is free; the Adopt
 * constructor takes the lock again and restores format, marks and size. m_size, not the file's
 * length, says how much is valid: append writes at it and dataStretch clips to it.
 */
#include "osc/RecordStore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace osc {

namespace {

namespace fs = std::filesystem;

constexpr const char *kPrefix = "ORUX";            // the store's name: the prefix and six unique characters
constexpr const char *kSidecar = ".format";        // beside the store: its format and gap marks
constexpr const char *kProgramFolder = "Orux";
// An empty store this young may belong to a run that has just made it and not yet locked it.
constexpr auto kSettledAge = std::chrono::seconds(10);

std::string sidecarPath(const std::string &store)
{
    return store + kSidecar;
}

// Opens path and takes its lock without waiting; -1 when another run holds it.
int openLocked(const std::string &path)
{
    // O_CLOEXEC keeps a program started from this process from inheriting the descriptor and with
    // it the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool readSidecar(const std::string &path, WavFormat &format, std::vector<GapMark> &gaps)
{
    std::ifstream in(path);
    std::string word;
    if (!(in >> word >> format.nch >> format.sr >> format.bps) || word != "format")
        return false;
    // Reading stops at the first entry that is no whole gap mark; the marks before it count.
    GapMark gap;
    while (in >> word >> gap.frame >> gap.frames && word == "gap")
        gaps.push_back(gap);
    // The Adopt constructor divides by the frame size, so counts below 1 are refused here.
    return format.nch >= 1 && format.bps >= 1 && format.sr >= 1;
}

void removeStore(const std::string &path)
{
    ::unlink(sidecarPath(path).c_str());
    ::unlink(path.c_str());
}

} // namespace

std::string recordingFolder()
{
    const char *state = std::getenv("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG base directory rules ask.
    if (state && *state == '/')
        return (fs::path(state) / kProgramFolder).string();
    const char *home = std::getenv("HOME");
    return (fs::path(home && *home ? home : "/") / ".local" / "state" / kProgramFolder).string();
}

std::vector<std::string> leftoverStores(const std::string &folder)
{
    std::vector<std::string> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(kPrefix) || name.ends_with(kSidecar) || !it->is_regular_file(error))
            continue;
        const std::string path = it->path().string();
        // The lock is held while the store is measured or deleted, so no other run can adopt it
        // meanwhile.
        const int fd = openLocked(path);
        if (fd < 0)
            continue;
        struct stat info {};
        const bool ok = ::fstat(fd, &info) == 0;
        const auto age = std::chrono::system_clock::now() -
                         std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
        if (ok && info.st_size == 0) {
            if (age > kSettledAge)
                removeStore(path);
        } else if (ok) {
            found.push_back(path);
        }
        ::close(fd);
    }
    return found;
}

RecordStore::RecordStore(const std::string &folder)
{
    std::error_code error;
    // Recordings are the user's own: a folder made here is theirs alone.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    std::string name = (fs::path(folder) / kPrefix).string() + "XXXXXX";
    // mkostemp replaces the six X in name itself, hence data(), and gives access to the file's
    // owner alone.
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_error = folder + ": " + std::strerror(errno);
        return;
    }
    m_path = name;
    // Held for the store's life, so that no other run takes it for a leftover.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
}

RecordStore::RecordStore(Adopt, const std::string &path) : m_path(path)
{
    m_fd = openLocked(path);
    struct stat info {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0) {
        m_error = path + ": " + std::strerror(errno);
        return;
    }
    if (!readSidecar(sidecarPath(path), m_format, m_gaps)) {
        m_error = sidecarPath(path) + ": " + std::strerror(ENOENT);
        ::close(m_fd);
        // With -1, exists() is false and the destructor leaves the files in place.
        m_fd = -1;
        return;
    }
    // A write cut short by the end of the run leaves part of a frame.
    const auto frame = static_cast<std::uint64_t>(m_format.blockAlign());
    // 4099 bytes in frames of 4 count as 4096, and the next append overwrites the rest.
    m_size = static_cast<std::uint64_t>(info.st_size) / frame * frame;
}

RecordStore::~RecordStore()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    // Holds for an adopted store too: without keep() the take is deleted with the object.
    if (!m_keep)
        removeStore(m_path);
}

bool RecordStore::writeSidecar()
{
    const std::string path = sidecarPath(m_path);
    const std::string temporary = path + ".new";
    {
        // Written beside the old sidecar and renamed over it, so a run that ends midway leaves the
        // previous one whole. The inner block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        out << "format " << m_format.nch << ' ' << m_format.sr << ' ' << m_format.bps << '\n';
        for (const GapMark &gap : m_gaps)
            out << "gap " << gap.frame << ' ' << gap.frames << '\n';
        // Flushed here so that a failed write shows in the stream before the old sidecar is
        // replaced.
        out.flush();
        if (!out) {
            m_error = temporary + ": " + std::strerror(errno);
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        m_error = path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool RecordStore::setFormat(const WavFormat &format)
{
    if (m_fd < 0)
        return false;
    if (format == m_format)
        return true;
    // The sidecar names one format for the whole store, so a change has to wait until rewind() has
    // emptied it.
    if (m_size > 0) {
        m_error = std::strerror(EINVAL);
        return false;
    }
    m_format = format;
    return writeSidecar();
}

StoreAppend RecordStore::append(const std::byte *bytes, std::size_t count, int frameBytes, std::uint64_t limit)
{
    if (m_fd < 0)
        return StoreAppend::Failed;
    const std::uint64_t room = limit > m_size ? limit - m_size : 0;
    std::size_t take = count;
    // Cut to whole frames: 10 bytes of room with 4-byte frames take 8.
    if (take > room)
        take = static_cast<std::size_t>(room - room % static_cast<std::uint64_t>(frameBytes));
    std::size_t done = 0;
    while (done < take) {
        // pwrite may take fewer bytes than asked, so the loop goes on from done. The explicit
        // offset leaves the file position unused, which lets dataStretch move it with lseek.
        const ssize_t n = ::pwrite(m_fd, bytes + done, take - done, static_cast<off_t>(m_size + done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes is reported as a full disk, as retrying it could loop for ever.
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

bool RecordStore::markGap(const GapMark &gap)
{
    // A gap longer than a buffer arrives in pieces: one mark for all of it.
    if (!m_gaps.empty() && m_gaps.back().frame + m_gaps.back().frames == gap.frame)
        m_gaps.back().frames += gap.frames;
    else
        m_gaps.push_back(gap);
    // Written anew after each piece, so the marks outlive an abrupt end: frame 1000 with 256
    // frames, followed by 1256 with 256, is stored as 1000 with 512.
    return writeSidecar();
}

bool RecordStore::read(std::uint64_t offset, std::byte *out, std::size_t count) const
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(m_fd, out + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // 0 means the file ended before count bytes; out may then be partly filled.
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::pair<std::uint64_t, std::uint64_t> RecordStore::dataStretch(std::uint64_t offset) const
{
    if (offset >= m_size)
        return {m_size, m_size};
    const off_t data = ::lseek(m_fd, static_cast<off_t>(offset), SEEK_DATA);
    // ENXIO says that no data follows offset, so the stretch is empty at m_size. Any other error
    // passes the rest off as data, which costs reading but skips nothing.
    if (data < 0)
        return errno == ENXIO ? std::pair{m_size, m_size} : std::pair{offset, m_size};
    // The file can be longer than m_size after a failed append or a cut frame, so both ends are
    // clipped.
    const auto first = std::min(static_cast<std::uint64_t>(data), m_size);
    const off_t hole = ::lseek(m_fd, data, SEEK_HOLE);
    const std::uint64_t last = hole < 0 ? m_size : std::min(static_cast<std::uint64_t>(hole), m_size);
    return {first, last};
}

void RecordStore::rewind()
{
    m_size = 0;
    // The format stays in memory and in the sidecar, so a next take of the same format can be
    // appended at once.
    if (!m_gaps.empty()) {
        m_gaps.clear();
        writeSidecar();
    }
    // Only frees the disk space: what lies past the size is never read.
    if (m_fd >= 0 && ::ftruncate(m_fd, 0) != 0)
        return;
}

} // namespace osc
