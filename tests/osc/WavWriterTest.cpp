// The recording store and the WAV file written from it.
#include "osc/RecordStore.h"
#include "osc/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace osc {
namespace {

// Puts four bytes together with the lowest first, as WAV files store them: 44 AC 00 00 in hex
// gives 0xAC44, or 44100. The cast to unsigned char keeps bytes above 127 from spreading their
// sign over the upper bits. The file must hold at least offset + 4 bytes.
std::uint32_t at32(const std::vector<char> &file, std::size_t offset)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(file[offset + static_cast<std::size_t>(i)]);
    return v;
}

// A file that cannot be opened gives an empty vector, so callers see it as a failed comparison.
std::vector<char> readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An empty TMPDIR counts as unset; otherwise the test files would land in the working folder.
std::filesystem::path tempFolder()
{
    const char *tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

TEST(WavWriter, StoreOf264600BytesIsSavedWithBothLengthsAndSoxReadsIt)
{
    RecordStore store;
    ASSERT_TRUE(store.exists());
    std::vector<std::byte> bytes(264600);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::byte>(i * 7);
    // The third argument is the frame size: 264600 bytes are 66150 frames of 4 bytes.
    ASSERT_EQ(store.append(bytes.data(), bytes.size(), 4, takeByteLimit(4)), StoreAppend::Stored);
    const std::filesystem::path path = tempFolder() / "recording.wav";
    // saveWav returns the reason for a failure, so an empty string means success.
    ASSERT_EQ(saveWav(store, path.string(), {2, 44100, 2}), "");

    const std::vector<char> file = readFile(path);
    ASSERT_EQ(file.size(), 264644u);
    EXPECT_EQ(std::string(file.data(), 4), "RIFF");
    // The length at offset 4 leaves out the 8 bytes up to its own end: 264644 - 8 = 264636. The
    // one at offset 40 counts the samples alone.
    EXPECT_EQ(at32(file, 4), 264636u);
    EXPECT_EQ(at32(file, 24), 44100u);
    // Bytes per second, the rate times the 4 bytes of a frame.
    EXPECT_EQ(at32(file, 28), 44100u * 4u);
    EXPECT_EQ(at32(file, 40), 264600u);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const std::byte *>(file.data() + 44)));

    const std::string soxi = "soxi -s '" + path.string() + "' > '" + (tempFolder() / "soxi.txt").string() + "'";
    ASSERT_EQ(std::system(soxi.c_str()), 0);
    // The tool prints the frame count as text with a line end, so 66150 is compared character by
    // character.
    EXPECT_EQ(readFile(tempFolder() / "soxi.txt"), (std::vector<char>{'6', '6', '1', '5', '0', '\n'}));
    std::filesystem::remove(path);
}

TEST(WavWriter, FailedSaveKeepsTheOldFileAndLeavesNoTemporaryBehind)
{
    RecordStore store;
    const std::vector<std::byte> bytes(1000, std::byte{1});
    ASSERT_EQ(store.append(bytes.data(), bytes.size(), 2, takeByteLimit(2)), StoreAppend::Stored);
    const std::filesystem::path folder = tempFolder() / "readonly";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "old.wav") << "old";
    // Without write permission no new file can be created in the folder, although the old one can
    // still be reached and read.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // A user such as root may write despite the permissions. The save would then succeed and the
    // test would prove nothing, so it is skipped.
    if (std::ofstream(folder / "probe"))
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_NE(saveWav(store, (folder / "old.wav").string(), {1, 8000, 2}), "");
    EXPECT_EQ(readFile(folder / "old.wav"), (std::vector<char>{'o', 'l', 'd'}));
    EXPECT_EQ(store.size(), 1000u) << "the store keeps every byte";
    // Permissions come back before the clean-up, since removing entries needs write access to the
    // folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // One entry, old.wav, means that the failed save left no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    std::filesystem::remove_all(folder);
}

// A WAV file's header is written last, at its start, so a FIFO or device
// cannot take one; the save is refused and the node is left as it was. A
// link is followed, and stays.
TEST(WavWriter, SaveOverAFifoIsRefusedAndThroughALinkReachesItsFile)
{
    RecordStore store;
    const std::vector<std::byte> bytes(1000, std::byte{1});
    ASSERT_EQ(store.append(bytes.data(), bytes.size(), 2, takeByteLimit(2)), StoreAppend::Stored);
    const std::filesystem::path fifo = tempFolder() / "take.fifo";
    // Clears a leftover of an earlier run, because mkfifo fails on an existing name.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(saveWav(store, fifo.string(), {1, 8000, 2}), "it is not a regular file");
    // symlink_status looks at the node itself, so a regular file or a link put in its place would
    // be noticed.
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
    EXPECT_EQ(store.size(), 1000u) << "the store keeps every byte";
    std::filesystem::remove(fifo);

    // A link keeps linking: the file it names gets the recording.
    const std::filesystem::path linked = tempFolder() / "linked.wav";
    const std::filesystem::path link = tempFolder() / "take.link";
    std::ofstream(linked) << "old";
    std::filesystem::remove(link);
    std::filesystem::create_symlink(linked, link);
    EXPECT_EQ(saveWav(store, link.string(), {1, 8000, 2}), "");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // 44 header bytes and 1000 sample bytes: the old three bytes are gone and the recording went
    // through the link.
    EXPECT_EQ(std::filesystem::file_size(linked), 1044u);
    std::filesystem::remove(link);
    std::filesystem::remove(linked);
}

// With a limit of 120 the first 100 bytes fit. Of the second 100 the store takes 20, five frames
// of 4 bytes, and reports Full; the third call adds nothing. Full therefore does not mean that
// nothing was stored, and the size tells how much was.
TEST(WavWriter, AppendStopsAtTheLimitOnAWholeFrame)
{
    RecordStore store;
    const std::vector<std::byte> bytes(100, std::byte{2});
    EXPECT_EQ(store.append(bytes.data(), bytes.size(), 4, 120), StoreAppend::Stored);
    EXPECT_EQ(store.append(bytes.data(), bytes.size(), 4, 120), StoreAppend::Full);
    EXPECT_EQ(store.size(), 120u) << "the frames below the limit are kept";
    EXPECT_EQ(store.append(bytes.data(), bytes.size(), 4, 120), StoreAppend::Full);
    EXPECT_EQ(store.size(), 120u);
    store.rewind();
    EXPECT_EQ(store.size(), 0u);
}

} // namespace
} // namespace osc
