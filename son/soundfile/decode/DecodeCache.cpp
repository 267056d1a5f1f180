/*
 * Keeps decoded copies of sound files in one folder, under names derived from the source path and
 * key. find() looks a copy up and marks it as used; decode() writes a new one under a temporary
 * name, renames it into place and then evicts the least recently used copies beyond the limit.
 * Because of the rename, an unfinished copy does not appear under the name find() looks for. The
 * folder is the only state kept between calls: file names identify the copies and access times
 * order the eviction.
 */
#include "DecodeCache.h"

#include "CacheWaveWriter.h"
#include "platform/settings/UniqueFd.h"
#include "resources/son/DecodeCacheTexts.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int64_t kChunkBytes = int64_t{1} << 20;
constexpr int64_t kMegabyte = int64_t{1} << 20;
constexpr auto kAbandonedAfter = std::chrono::hours(1);

// The first call only measures. The second writes the text plus its terminator, for which
// std::string keeps a byte beyond size().
std::string formatted(const char *format, const std::string &a, const std::string &b)
{
    const int size = std::snprintf(nullptr, 0, format, a.c_str(), b.c_str());
    std::string text(static_cast<size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, format, a.c_str(), b.c_str());
    return text;
}

bool isEntry(const fs::path &file)
{
    // A temporary copy does not pass as an entry: its extension is the random ending that mkostemp
    // gave it.
    return file.extension() == son_decode::kEntryExtension;
}

// Removes the file at path when it exists (the temporary copy on failure).
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : m_path(std::move(path)) {}
    ~TemporaryFile()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    void keep() { m_path.clear(); }

private:
    std::string m_path;
};

} // namespace

DecodeCache::DecodeCache(std::string folder, int64_t limitBytes) : m_folder(std::move(folder)), m_limitBytes(limitBytes)
{
}

std::string DecodeCache::defaultFolder()
{
    const char *cacheHome = std::getenv("XDG_CACHE_HOME");
    fs::path base;
    // Only an absolute path counts, since a relative one would make the folder depend on the
    // working directory.
    if (cacheHome != nullptr && cacheHome[0] == '/') {
        base = cacheHome;
    } else {
        const char *home = std::getenv("HOME");
        base = fs::path(home != nullptr ? home : "/tmp") / son_decode::kCacheHomeFallback;
    }
    return (base / son_decode::kCacheFolder).string();
}

std::optional<std::string> DecodeCache::find(const std::string &path, const DecodeKey &key) const
{
    const std::string entry = (fs::path(m_folder) / decodeEntryName(path, key)).string();
    // The access time records the last use for the eviction; the
    // modification time stays that of the decode.
    const struct timespec times[2] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
    // Setting the time doubles as the existence test: a missing copy, or one whose times cannot be
    // set, is a miss.
    if (::utimensat(AT_FDCWD, entry.c_str(), times, 0) != 0)
        return std::nullopt;
    return entry;
}

DecodeResult DecodeCache::decode(int fd, const std::string &path, const DecodeKey &key, DecodeControl &control) const
{
    DecodeResult result;
    // The source is opened before the folder is touched, so a file that cannot be decoded does not
    // cost its older copies.
    std::unique_ptr<SndfileSource> source = SndfileSource::open(fd, result.reason);
    if (!source)
        return result;
    result.source = source->formatName();
    control.framesAnnounced = source->announcedFrames();

    // Takes the error number by value, so errno is captured before building the message can change
    // it.
    auto writeFailed = [&](int error) {
        result.status = DecodeStatus::WriteFailed;
        result.reason = formatted(son_decode::kCacheWriteFailed, m_folder, std::strerror(error));
        return result;
    };
    std::error_code made;
    fs::create_directories(m_folder, made);
    if (made)
        return writeFailed(made.value());
    // Clears out copies of this path under any key, to make room for the new one. A later cancel
    // or failure can therefore leave the path without a copy.
    removeCopiesOf(path);

    const std::string entry = (fs::path(m_folder) / decodeEntryName(path, key)).string();
    // The temporary copy lies in the cache folder itself, because rename() cannot cross file
    // systems. mkostemp replaces the X's in this string, which then holds the real name.
    std::string temporary = entry + son_decode::kTemporarySuffix + ".XXXXXX";
    orux::settings::UniqueFd out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (out.get() < 0)
        return writeFailed(errno);
    // Created only once the file exists. From here, a return before keep() removes the unfinished
    // copy.
    TemporaryFile cleanup(temporary);

    const CacheSampleLayout &layout = source->layout();
    const int64_t frameBytes = int64_t{layout.channels} * layout.sampleBytes;
    // Whole frames only: six channels of 3 bytes make 18-byte frames, so a block is 58254 frames
    // or 1048572 bytes. The minimum of 1 keeps the read going for a frame larger than a block.
    const int64_t chunkFrames = std::max<int64_t>(1, kChunkBytes / frameBytes);
    std::vector<unsigned char> block(static_cast<size_t>(chunkFrames * frameBytes));
    CacheWaveWriter writer(out.get(), layout);
    if (!writer.begin())
        return writeFailed(writer.error());
    for (;;) {
        // Polled once per block, so a cancel takes effect after at most one more read and append.
        if (control.cancel) {
            result.status = DecodeStatus::Cancelled;
            return result;
        }
        const int64_t got = source->read(block.data(), chunkFrames, result.reason);
        if (got < 0)
            return result;
        if (got == 0)
            break;
        // Tested before the append, so the sample bytes on disk stay within the limit. A single
        // copy larger than the whole cache is given up here rather than evicted later.
        if (writer.dataBytes() + got * frameBytes > m_limitBytes) {
            result.status = DecodeStatus::WriteFailed;
            char text[160];
            std::snprintf(text, sizeof text, son_decode::kCacheTooSmall,
                          static_cast<long long>(writer.dataBytes() / kMegabyte),
                          static_cast<long long>(m_limitBytes / kMegabyte));
            result.reason = text;
            return result;
        }
        if (!writer.append(block.data(), got * frameBytes))
            return writeFailed(writer.error());
        control.framesDone += got;
    }
    if (!writer.finish())
        return writeFailed(writer.error());
    // The samples must reach the disk before the rename, or a crash could leave the final name on
    // an incomplete file. close() is checked because some file systems report a failed write only
    // there.
    if (::fsync(out.get()) != 0 || !out.close())
        return writeFailed(errno);
    // The last point at which a cancel counts; after the rename the copy is complete and stays.
    if (control.cancel) {
        result.status = DecodeStatus::Cancelled;
        return result;
    }
    if (::rename(temporary.c_str(), entry.c_str()) != 0)
        return writeFailed(errno);
    // The temporary name no longer exists after the rename, so the cleanup must not unlink it.
    cleanup.keep();
    evictBeyondLimit(entry);
    result.status = DecodeStatus::Done;
    result.entry = entry;
    result.reason.clear();
    return result;
}

void DecodeCache::removeCopiesOf(const std::string &path) const
{
    const std::string prefix = decodeEntryPrefix(path);
    const auto abandonedBefore = fs::file_time_type::clock::now() - kAbandonedAfter;
    std::error_code error;
    for (const fs::directory_entry &file : fs::directory_iterator(m_folder, error)) {
        const std::string name = file.path().filename().string();
        // The prefix depends on the path alone, so this matches copies made under other keys too.
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        // A temporary copy stays only when its decode was killed; one being
        // written now (another process) is younger.
        const bool abandoned = name.find(son_decode::kTemporarySuffix) != std::string::npos &&
                               file.last_write_time(error) < abandonedBefore;
        if (isEntry(file.path()) || abandoned)
            fs::remove(file.path(), error);
    }
}

// Adds up the sizes of the finished copies and removes the longest unused first until the total
// fits. Temporary copies are neither counted nor removed.
void DecodeCache::evictBeyondLimit(const std::string &keep) const
{
    struct Copy {
        std::string path;
        int64_t bytes;
        struct timespec lastUse;
    };
    std::vector<Copy> copies;
    int64_t total = 0;
    std::error_code error;
    for (const fs::directory_entry &file : fs::directory_iterator(m_folder, error)) {
        struct stat status {};
        // A copy that another process removed since the listing fails stat and is skipped.
        if (!isEntry(file.path()) || ::stat(file.path().c_str(), &status) != 0)
            continue;
        copies.push_back({file.path().string(), status.st_size, status.st_atim});
        total += status.st_size;
    }
    std::sort(copies.begin(), copies.end(), [](const Copy &a, const Copy &b) {
        return a.lastUse.tv_sec != b.lastUse.tv_sec ? a.lastUse.tv_sec < b.lastUse.tv_sec
                                                    : a.lastUse.tv_nsec < b.lastUse.tv_nsec;
    });
    // With a limit of 100 and copies of 60, 50 and 30, oldest first, the total of 140 drops to 80
    // after the first removal and the loop stops.
    for (const Copy &copy : copies) {
        if (total <= m_limitBytes)
            break;
        // The copy just made is passed over but still counts in the total. A copy that cannot be
        // removed is not subtracted, so the next oldest is tried instead.
        if (copy.path != keep && ::unlink(copy.path.c_str()) == 0)
            total -= copy.bytes;
    }
}
