/*
 * Writes sample bytes behind a WAVE header into a uniquely named temporary file and fills a record
 * that describes it. The player reads through the record's open descriptor, while region() answers
 * from a copy in memory, so expected and played data take separate paths. The destructor closes
 * and deletes the file, which leaves the record usable only while its object lives. noise16()
 * supplies repeatable sample bytes for such files.
 */
#include "PlayTestSound.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

namespace {

constexpr int kHeaderBytes = 44;

// Appends the low bytes of value, least significant first, on a host of either byte order: 44100
// (0xAC44) in 2 bytes becomes 44 AC. bytes may be at most 4, as a shift by 32 is undefined.
void putLe(std::vector<std::uint8_t> &out, std::uint32_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

// The canonical 44-byte header of integer PCM data.
std::vector<std::uint8_t> waveHeader(std::uint32_t dataBytes, int rate, int channels, int bps)
{
    std::vector<std::uint8_t> header;
    header.reserve(kHeaderBytes);
    const auto tag = [&](const char (&id)[5]) {
        for (int k = 0; k < 4; ++k)
            header.push_back(static_cast<std::uint8_t>(id[k]));
    };
    tag("RIFF");
    // The RIFF size leaves out the tag and the size field itself: 8 sample bytes give 44.
    putLe(header, dataBytes + kHeaderBytes - 8, 4);
    tag("WAVE");
    tag("fmt ");
    putLe(header, 16, 4);
    // The tag stays 1, integer PCM, even when the record's fmt says something else.
    putLe(header, 1, 2);
    putLe(header, static_cast<std::uint32_t>(channels), 2);
    putLe(header, static_cast<std::uint32_t>(rate), 4);
    // For 16-bit stereo at 44100 the byte rate is 176400 and the frame size below 4.
    putLe(header, static_cast<std::uint32_t>(rate * channels * bps), 4);
    putLe(header, static_cast<std::uint32_t>(channels * bps), 2);
    putLe(header, static_cast<std::uint32_t>(8 * bps), 2);
    tag("data");
    putLe(header, dataBytes, 4);
    return header;
}

} // namespace

PlayTestSound::PlayTestSound(const std::vector<std::uint8_t> &sampleBytes, int rate, int channels, int bps,
                             std::uint32_t fmt)
    : m_samples(sampleBytes)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/play-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    EXPECT_GE(fd, 0);
    // mkstemp has replaced the X's in place, so only now is the name final.
    m_path = pattern;
    std::vector<std::uint8_t> bytes = waveHeader(static_cast<std::uint32_t>(m_samples.size()), rate, channels, bps);
    bytes.insert(bytes.end(), m_samples.begin(), m_samples.end());
    EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));

    m_path.copy(m_record.name, sizeof m_record.name - 1);
    m_record.fd = fd;
    m_record.sr = rate;
    m_record.ofs = kHeaderBytes;
    m_record.nch = channels;
    m_record.bps = bps;
    m_record.bpf = channels * bps;
    // The division drops a torn last frame: 30002 bytes at 3 per frame count as 10000 frames.
    m_record.len = static_cast<std::int32_t>(m_samples.size() / static_cast<std::size_t>(m_record.bpf));
    m_record.fmt = fmt;
}

PlayTestSound::~PlayTestSound()
{
    ::close(m_record.fd);
    ::unlink(m_path.c_str());
}

std::vector<std::uint8_t> PlayTestSound::region(std::uint32_t first, std::uint32_t last) const
{
    const auto bpf = static_cast<std::size_t>(m_record.bpf);
    // Needs first <= last and last within the stored frames; nothing is clamped.
    return {m_samples.begin() + static_cast<std::ptrdiff_t>(first * bpf),
            m_samples.begin() + static_cast<std::ptrdiff_t>(last * bpf)};
}

std::vector<std::uint8_t> noise16(std::size_t frames, int channels, unsigned seed)
{
    std::minstd_rand generator(seed);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(frames * static_cast<std::size_t>(channels) * 2);
    for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels); ++i)
        putLe(bytes, (generator() & 0xffff) | 1, 2);
    return bytes;
}
