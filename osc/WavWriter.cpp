#include "osc/WavWriter.h"
#include "OutputTarget.h"

#include "resources/osc/OscRecordTexts.h"
#include "toolkit/TextFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace osc {

namespace {

constexpr std::uint64_t kSizeMax = 0xFFFFFFFFu;  // a 32-bit length field; in RF64 it says "see ds64"
constexpr std::uint32_t kDs64Bytes = 28;          // RIFF and data lengths, frame count, empty table
constexpr std::size_t kCopyBlock = 65536;         // bytes read from the store at a time
constexpr mode_t kFileMode = 0666;                // as any new file, less the umask

void put32(std::byte *at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::byte>(v >> (8 * i) & 0xFF);
}

void put64(std::byte *at, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<std::byte>(v >> (8 * i) & 0xFF);
}

void put16(std::byte *at, int v)
{
    at[0] = static_cast<std::byte>(v & 0xFF);
    at[1] = static_cast<std::byte>(v >> 8 & 0xFF);
}

void putTag(std::byte *at, const char *tag)
{
    std::memcpy(at, tag, 4);
}

bool writeAll(int fd, const std::byte *bytes, std::size_t count, std::uint64_t offset)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pwrite(fd, bytes + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return kFileMode & ~mask;
}

void append32(std::vector<std::byte> &out, std::uint32_t v)
{
    out.resize(out.size() + 4);
    put32(&out[out.size() - 4], v);
}

void appendTag(std::vector<std::byte> &out, const char *tag)
{
    out.resize(out.size() + 4);
    putTag(&out[out.size() - 4], tag);
}

// What follows the data: a pad byte to an even length, then the gap marks.
std::vector<std::byte> trailer(const RecordStore &store)
{
    std::vector<std::byte> bytes = wavGapChunks(store.gaps());
    if (!bytes.empty() && store.size() % 2 != 0)
        bytes.insert(bytes.begin(), std::byte{0});
    return bytes;
}

// "fmt " with its 16 bytes of PCM format: 24 bytes at at.
void putFormatChunk(std::byte *at, const WavFormat &format)
{
    const int blockAlign = format.blockAlign();
    putTag(&at[0], "fmt ");
    put32(&at[4], 16);
    put16(&at[8], 1);
    put16(&at[10], format.nch);
    put32(&at[12], static_cast<std::uint32_t>(format.sr));
    put32(&at[16], static_cast<std::uint32_t>(format.sr * blockAlign));
    put16(&at[20], blockAlign);
    put16(&at[22], 8 * format.bps);
}

// Writes header and store to fd; empty or the reason of the failure.
std::string writeRecording(int fd, const RecordStore &store, const WavFormat &format)
{
    const std::vector<std::byte> after = trailer(store);
    const std::vector<std::byte> header = wavHeader(store.size(), format, after.size());
    const std::uint64_t end = header.size() + store.size();
    if (!writeAll(fd, header.data(), header.size(), 0))
        return std::strerror(errno);
    std::vector<std::byte> block(kCopyBlock);
    // Holes are skipped, and stay holes: a sparse store stays sparse.
    for (auto stretch = store.dataStretch(0); stretch.first < stretch.second;
         stretch = store.dataStretch(stretch.second)) {
        for (std::uint64_t at = stretch.first; at < stretch.second; at += kCopyBlock) {
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(kCopyBlock, stretch.second - at));
            if (!store.read(at, block.data(), n))
                return osc_text::kStoreUnreadable;
            if (!writeAll(fd, block.data(), n, header.size() + at))
                return std::strerror(errno);
        }
    }
    // Sets the length only when the store ends in a hole; extending first would
    // make file systems without holes write zeros before the data.
    if (::ftruncate(fd, static_cast<off_t>(end)) != 0 || !writeAll(fd, after.data(), after.size(), end))
        return std::strerror(errno);
    if (::fchmod(fd, newFileMode()) != 0 || ::fsync(fd) != 0)
        return std::strerror(errno);
    return {};
}

} // namespace

std::uint64_t takeByteLimit(int blockAlign)
{
    return kSizeMax * static_cast<std::uint64_t>(blockAlign);
}

std::vector<std::byte> wavHeader(std::uint64_t dataBytes, const WavFormat &format, std::uint64_t trailerBytes)
{
    const std::uint64_t riffBytes = dataBytes + trailerBytes + (kWavHeaderBytes - 8);
    if (riffBytes <= kSizeMax) {
        std::vector<std::byte> h(kWavHeaderBytes);
        putTag(&h[0], "RIFF");
        put32(&h[4], static_cast<std::uint32_t>(riffBytes));
        putTag(&h[8], "WAVE");
        putFormatChunk(&h[12], format);
        putTag(&h[36], "data");
        put32(&h[40], static_cast<std::uint32_t>(dataBytes));
        return h;
    }
    // Every 32-bit length says "see ds64", which holds the true ones.
    std::vector<std::byte> h(kRf64HeaderBytes);
    putTag(&h[0], "RF64");
    put32(&h[4], kSizeMax);
    putTag(&h[8], "WAVE");
    putTag(&h[12], "ds64");
    put32(&h[16], kDs64Bytes);
    put64(&h[20], dataBytes + trailerBytes + (kRf64HeaderBytes - 8));
    put64(&h[28], dataBytes);
    put64(&h[36], dataBytes / static_cast<std::uint64_t>(format.blockAlign()));
    put32(&h[44], 0);
    putFormatChunk(&h[48], format);
    putTag(&h[72], "data");
    put32(&h[76], kSizeMax);
    return h;
}

std::vector<std::byte> wavGapChunks(const std::vector<GapMark> &gaps)
{
    std::vector<std::byte> out;
    if (gaps.empty())
        return out;
    const auto count = static_cast<std::uint32_t>(gaps.size());
    appendTag(out, "cue ");
    append32(out, 4 + 24 * count);
    append32(out, count);
    for (std::uint32_t id = 1; id <= count; ++id) {
        const auto frame = static_cast<std::uint32_t>(gaps[id - 1].frame);
        append32(out, id);
        append32(out, frame);
        appendTag(out, "data");
        append32(out, 0);
        append32(out, 0);
        append32(out, frame);
    }
    std::vector<std::byte> labels;
    appendTag(labels, "adtl");
    for (std::uint32_t id = 1; id <= count; ++id) {
        const std::string text = formatC(osc_text::kGapLabel, gaps[id - 1].frames);
        appendTag(labels, "labl");
        append32(labels, static_cast<std::uint32_t>(4 + text.size() + 1));
        append32(labels, id);
        for (char c : text)
            labels.push_back(static_cast<std::byte>(c));
        labels.push_back(std::byte{0});
        if (labels.size() % 2 != 0)
            labels.push_back(std::byte{0});
    }
    appendTag(out, "LIST");
    append32(out, static_cast<std::uint32_t>(labels.size()));
    out.insert(out.end(), labels.begin(), labels.end());
    return out;
}

std::string saveWav(const RecordStore &store, const std::string &path, const WavFormat &format)
{
    // A link keeps linking: the file it names is the one replaced.
    std::string target = path;
    std::error_code unresolved;
    if (std::filesystem::is_symlink(path, unresolved)) {
        const std::filesystem::path resolved = std::filesystem::canonical(path, unresolved);
        if (!unresolved)
            target = resolved.string();
    }
    // The header is written last, at the start, so the target must be a file.
    if (orux::settings::isStreamTarget(target))
        return osc_text::kNotARegularFile;
    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return std::strerror(errno);
    std::string error = writeRecording(fd, store, format);
    if (::close(fd) != 0 && error.empty())
        error = std::strerror(errno);
    if (error.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = std::strerror(errno);
    if (!error.empty())
        ::unlink(temporary.c_str());
    return error;
}

} // namespace osc
