// Takes around the WAV size limit, saved from sparse stores left by an
// earlier run: the header chosen, its lengths, and the last frames as an
// independent reader finds them.
#include "osc/RecordStore.h"
#include "osc/WavWriter.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace osc {
namespace {

namespace fs = std::filesystem;

constexpr WavFormat kStereo48k{2, 48000, 2};
constexpr std::size_t kTailFrames = 1024;

fs::path tempFolder()
{
    const char *tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// Returns fewer than count bytes when the file ends early, and none when it cannot be opened, so a
// caller has to know the result is long enough before indexing it.
std::vector<char> readAt(const fs::path &path, std::uint64_t offset, std::size_t count)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::vector<char> bytes(count);
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Builds the value from its highest byte down, so the bytes 34 12 in hex read as 0x1234. Without
// the cast to unsigned char, a byte of 0x80 or more could be sign-extended and set all the higher
// bits.
std::uint64_t le(const std::vector<char> &bytes, std::size_t offset, int width)
{
    std::uint64_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return v;
}

std::string tag(const std::vector<char> &bytes, std::size_t offset)
{
    return {bytes.data() + offset, 4};
}

// What a killed run leaves of a take of dataBytes: holes, then tail on the disk.
std::string leaveSparseTake(std::uint64_t dataBytes, const std::vector<std::int16_t> &tail,
                            const std::vector<GapMark> &gaps)
{
    RecordStore made((tempFolder() / "takes").string());
    // EXPECT and not ASSERT, since Google Test allows fatal assertions only in functions that
    // return void.
    EXPECT_TRUE(made.setFormat(kStereo48k));
    for (const GapMark &gap : gaps)
        EXPECT_TRUE(made.markGap(gap));
    // The file must outlive made, because the caller adopts the path after this function has
    // returned.
    made.keep();
    const std::uint64_t tailBytes = tail.size() * sizeof(std::int16_t);
    // The added length reads back as zeros and need not take disk space where the file system
    // supports holes. Appending the tail then brings the file to exactly dataBytes. The temporary
    // stream closes at the end of its statement, before the path is handed on.
    fs::resize_file(made.path(), dataBytes - tailBytes);
    std::ofstream(made.path(), std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char *>(tail.data()), static_cast<std::streamsize>(tailBytes));
    return made.path();
}

TEST(LongTake, SavedWholeWithTheWavHeaderWhileItFitsAndRf64Beyond)
{
    struct Case {
        const char *why;
        std::uint64_t dataBytes;
        std::vector<GapMark> gaps;
        bool rf64;
    };
    // 36 is the 44-byte header without its first 8 bytes. A remainder of 3 is taken off to keep
    // whole 4-byte frames, giving 4294967256. The RIFF length is then 4294967292, and one more
    // frame would make it 4294967296, one past the largest 32-bit value.
    const std::uint64_t wavMost = 0xFFFFFFFFu - 36 - (0xFFFFFFFFu - 36) % 4; // RIFF length = file length − 8
    const Case cases[] = {
        {"the longest take a WAV header holds", wavMost, {}, false},
        {"one frame more", wavMost + 4, {}, true},
        {"gap marks after the data push the file past 4 GiB", wavMost, {{wavMost / 4 - 3000, 700}}, true},
        {"ten hours of stereo at 48 kHz", 10ull * 3600 * 48000 * 4, {{1500000000, 48}}, true},
    };
    std::vector<std::int16_t> tail(2 * kTailFrames);
    // The values wrap round 16 bits, but as 37 is odd none repeats among the 2048 samples, so a
    // shifted or swapped tail cannot compare equal.
    for (std::size_t i = 0; i < tail.size(); ++i)
        tail[i] = static_cast<std::int16_t>(i * 37 - 20000);

    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        RecordStore store(RecordStore::Adopt{}, leaveSparseTake(c.dataBytes, tail, c.gaps));
        ASSERT_TRUE(store.exists()) << store.error();
        ASSERT_EQ(store.size(), c.dataBytes);
        const fs::path saved = tempFolder() / "long.wav";
        ASSERT_EQ(saveWav(store, saved.string(), kStereo48k), "");

        const std::uint64_t fileBytes = fs::file_size(saved);
        const std::vector<char> head = readAt(saved, 0, kRf64HeaderBytes);
        const std::uint64_t headerBytes = c.rf64 ? kRf64HeaderBytes : kWavHeaderBytes;
        if (c.rf64) {
            EXPECT_EQ(tag(head, 0), "RF64");
            // RF64 fills its 32-bit lengths with ones and keeps the true lengths as 64-bit fields
            // in the ds64 chunk, from byte 20 on.
            EXPECT_EQ(le(head, 4, 4), 0xFFFFFFFFu);
            EXPECT_EQ(tag(head, 8) + tag(head, 12), "WAVEds64");
            EXPECT_EQ(le(head, 20, 8), fileBytes - 8) << "RIFF length";
            EXPECT_EQ(le(head, 28, 8), c.dataBytes) << "data length";
            EXPECT_EQ(le(head, 36, 8), c.dataBytes / 4) << "frames";
            EXPECT_EQ(tag(head, 48) + tag(head, 72), "fmt data");
            EXPECT_EQ(le(head, 76, 4), 0xFFFFFFFFu);
        } else {
            EXPECT_EQ(tag(head, 0) + tag(head, 8) + tag(head, 12) + tag(head, 36), "RIFFWAVEfmt data");
            EXPECT_EQ(le(head, 4, 4), fileBytes - 8);
            EXPECT_EQ(le(head, 40, 4), c.dataBytes);
        }
        const std::vector<char> after = readAt(saved, headerBytes + c.dataBytes, 24);
        if (c.gaps.empty()) {
            EXPECT_EQ(fileBytes, headerBytes + c.dataBytes);
        } else {
            ASSERT_EQ(after.size(), 24u);
            EXPECT_EQ(tag(after, 0), "cue ");
            // The first cue point begins at byte 12, after the chunk's tag, size and count; its
            // position follows the 4-byte id.
            EXPECT_EQ(le(after, 16, 4), c.gaps[0].frame) << "the gap's cue point";
        }

        // libsndfile wants this structure zeroed before a file is opened for reading.
        SF_INFO info{};
        SNDFILE *file = sf_open(saved.c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, c.rf64 ? SF_FORMAT_RF64 : SF_FORMAT_WAV);
        EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
        EXPECT_EQ(info.channels, 2);
        EXPECT_EQ(info.samplerate, 48000);
        EXPECT_EQ(static_cast<std::uint64_t>(info.frames), c.dataBytes / 4);
        std::vector<std::int16_t> last(tail.size());
        EXPECT_EQ(sf_seek(file, info.frames - static_cast<sf_count_t>(kTailFrames), SEEK_SET),
                  info.frames - static_cast<sf_count_t>(kTailFrames));
        // The call counts in frames, so 1024 of them fill the 2048 samples of last.
        EXPECT_EQ(sf_readf_short(file, last.data(), kTailFrames), static_cast<sf_count_t>(kTailFrames));
        EXPECT_EQ(last, tail) << "the last frames are the store's last frames";
        sf_close(file);
        fs::remove(saved);
    }
}

} // namespace
} // namespace osc
