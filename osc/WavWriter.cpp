#include "osc/WavWriter.h"

#include "resources/osc/OscRecordTexts.h"
#include "toolkit/TextFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace osc {

namespace {

constexpr std::uint64_t kRiffMax = 0xFFFFFFFFu;  // the RIFF length field holds file length − 8
constexpr std::size_t kCopyBlock = 65536;         // bytes read from the store at a time
constexpr mode_t kFileMode = 0666;                // as any new file, less the umask

void put32(std::byte *at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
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

bool writeAll(int fd, const std::byte *bytes, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, bytes + done, count - done);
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

// Writes header and store to fd; empty or the reason of the failure.
std::string writeRecording(int fd, const RecordStore &store, const WavFormat &format)
{
    const std::vector<std::byte> after = trailer(store);
    const auto header = wavHeader(static_cast<std::uint32_t>(store.size()), format,
                                  static_cast<std::uint32_t>(after.size()));
    if (!writeAll(fd, header.data(), header.size()))
        return std::strerror(errno);
    std::vector<std::byte> block(kCopyBlock);
    for (std::uint64_t at = 0; at < store.size(); at += kCopyBlock) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(kCopyBlock, store.size() - at));
        if (!store.read(at, block.data(), n))
            return osc_text::kStoreUnreadable;
        if (!writeAll(fd, block.data(), n))
            return std::strerror(errno);
    }
    if (!writeAll(fd, after.data(), after.size()))
        return std::strerror(errno);
    if (::fchmod(fd, newFileMode()) != 0 || ::fsync(fd) != 0)
        return std::strerror(errno);
    return {};
}

} // namespace

std::uint64_t wavDataLimit(int blockAlign)
{
    const std::uint64_t room = kRiffMax - (kWavHeaderBytes - 8);
    const auto frame = static_cast<std::uint64_t>(blockAlign);
    return room - room % frame;
}

std::array<std::byte, kWavHeaderBytes> wavHeader(std::uint32_t dataBytes, const WavFormat &format,
                                                 std::uint32_t trailerBytes)
{
    std::array<std::byte, kWavHeaderBytes> h{};
    const int blockAlign = format.nch * format.bps;
    putTag(&h[0], "RIFF");
    put32(&h[4], dataBytes + static_cast<std::uint32_t>(kWavHeaderBytes - 8) + trailerBytes);
    putTag(&h[8], "WAVE");
    putTag(&h[12], "fmt ");
    put32(&h[16], 16);
    put16(&h[20], 1);
    put16(&h[22], format.nch);
    put32(&h[24], static_cast<std::uint32_t>(format.sr));
    put32(&h[28], static_cast<std::uint32_t>(format.sr * blockAlign));
    put16(&h[32], blockAlign);
    put16(&h[34], 8 * format.bps);
    putTag(&h[36], "data");
    put32(&h[40], dataBytes);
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
    if (store.size() > wavDataLimit(format.nch * format.bps) ||
        store.size() + trailer(store).size() > wavDataLimit(1))
        return osc_text::kTooLong;
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return std::strerror(errno);
    std::string error = writeRecording(fd, store, format);
    if (::close(fd) != 0 && error.empty())
        error = std::strerror(errno);
    if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = std::strerror(errno);
    if (!error.empty())
        ::unlink(temporary.c_str());
    return error;
}

} // namespace osc
