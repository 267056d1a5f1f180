// conInitHead, sfopen and the positional transfers.
#include "OruxDsp.h"

#include "TempFile.h"
#include "soundBytes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// Fill byte that differs from the defaults conInitHead sets, so bytes it did not write can be
// recognised.
constexpr unsigned char guard = 0xAB;

SfHeader guardedHeader()
{
    SfHeader h;
    // Fills the whole record, padding included, before the call under test.
    std::memset(&h, guard, sizeof h);
    return h;
}

bool allGuard(const unsigned char *p, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (p[i] != guard)
            return false;
    }
    return true;
}

// Descriptor closed at the end of the test.
struct OpenedHeader {
    SfHeader h;
    int result;
    // Keeps descriptors from leaking when an ASSERT ends a test early. It relies on fd being -1
    // when nothing is open, which conInitHead sets.
    ~OpenedHeader()
    {
        if (h.fd != -1)
            sfclose(h.fd);
    }
};

} // namespace

TEST(ConInitHead, SetsRawDefaultsAndKeepsRangeAndReservedBytes)
{
    SfHeader h = guardedHeader();
    // The count includes the terminator: eight characters and the zero byte make 9.
    EXPECT_EQ(conInitHead(&h, "abcd.wav"), 9u);
    EXPECT_STREQ(h.name, "abcd.wav");
    EXPECT_EQ(h.fd, -1);
    EXPECT_EQ(h.sr, 48000);
    EXPECT_EQ(h.ofs, 0);
    EXPECT_EQ(h.nch, 2);
    EXPECT_EQ(h.bps, 2);
    EXPECT_EQ(h.bpf, 4);
    EXPECT_EQ(h.fmt, 9u);
    EXPECT_TRUE(allGuard(reinterpret_cast<const unsigned char *>(&h.len), sizeof h.len));
    EXPECT_TRUE(allGuard(h.reserved, sizeof h.reserved));
    // Twice the size of begin, so the check runs on over the field behind it.
    EXPECT_TRUE(allGuard(reinterpret_cast<const unsigned char *>(&h.begin), 2 * sizeof h.begin));
    // Bytes after the terminator are the caller's.
    EXPECT_EQ(static_cast<unsigned char>(h.name[9]), guard);
}

TEST(ConInitHead, CutsLongNamesTo259BytesWithoutTouchingTheFields)
{
    for (const size_t length : {258u, 259u, 260u, 1000u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        SfHeader h = guardedHeader();
        const unsigned copied = conInitHead(&h, name.c_str());
        // Lengths 258 and 259 are kept whole, while 260 and 1000 are cut to 259. For the last two
        // the function returns 260, the kept bytes plus the terminator.
        const size_t kept = std::min<size_t>(length, 259);
        EXPECT_EQ(copied, kept + 1);
        EXPECT_EQ(std::strlen(h.name), kept);
        EXPECT_EQ(std::string(h.name), name.substr(0, kept));
        EXPECT_EQ(h.fd, -1);
        EXPECT_EQ(h.sr, 48000);
        EXPECT_TRUE(allGuard(h.reserved, sizeof h.reserved));
    }
}

struct WaveCase {
    const char *what;
    WaveFormat format;
    size_t dataBytes;
    // Value of fmt before sfopen, which adds bits to it for a WAVE file.
    uint32_t callerFlags;
    // expected
    int32_t sr, nch, bpf, bps, ofs;
    uint32_t fmt;
    int32_t len;
};

class SfOpenWave : public testing::TestWithParam<WaveCase> {};

TEST_P(SfOpenWave, TakesTheCanonicalHeaderOrStaysRaw)
{
    const WaveCase &c = GetParam();
    const TempFile file(waveFile(c.format, rampBytes(c.dataBytes)));
    OpenedHeader o{};
    conInitHead(&o.h, file.path().c_str());
    // Set after conInitHead, which would overwrite it with 9.
    o.h.fmt = c.callerFlags;
    ASSERT_EQ(sfopen(&o.h, 'r'), 1);
    EXPECT_GE(o.h.fd, 0);
    EXPECT_EQ(o.h.sr, c.sr);
    EXPECT_EQ(o.h.nch, c.nch);
    EXPECT_EQ(o.h.bpf, c.bpf);
    EXPECT_EQ(o.h.bps, c.bps);
    EXPECT_EQ(o.h.ofs, c.ofs);
    EXPECT_EQ(o.h.fmt, c.fmt);
    EXPECT_EQ(o.h.len, c.len);
}

// A PCM header turns flags 9 into 9 | 1 | 2 = 11, and 400 data bytes of 6-byte frames give 66
// frames with 4 bytes left over. When the header is refused, ofs stays 0 and the header's 44 bytes
// count as data: 444 / 4 = 111.
INSTANTIATE_TEST_SUITE_P(
    Headers, SfOpenWave,
    testing::Values(
        WaveCase{"stereo 16-bit PCM", {1, 2, 44100, 4, 16}, 400, 9, 44100, 2, 4, 2, 44, 11, 100},
        WaveCase{"PCM tag adds 1 and 2", {1, 2, 44100, 4, 16}, 400, 0, 44100, 2, 4, 2, 44, 3, 100},
        WaveCase{"float tag adds 2 only", {3, 1, 22050, 4, 32}, 400, 0, 22050, 1, 4, 4, 44, 2, 100},
        WaveCase{"len counts whole frames", {1, 3, 8000, 6, 16}, 400, 9, 8000, 3, 6, 2, 44, 11, 66},
        // No frame size can be derived: the caller's raw format stays.
        WaveCase{"no channels", {1, 0, 44100, 4, 16}, 400, 9, 48000, 2, 4, 2, 0, 9, 111},
        WaveCase{"negative channels", {1, -1, 44100, 4, 16}, 400, 9, 48000, 2, 4, 2, 0, 9, 111},
        WaveCase{"no block alignment", {1, 2, 44100, 0, 16}, 400, 9, 48000, 2, 4, 2, 0, 9, 111},
        WaveCase{"negative block alignment", {1, 2, 44100, -4, 16}, 400, 9, 48000, 2, 4, 2, 0, 9, 111}),
    [](const testing::TestParamInfo<WaveCase> &info) {
        std::string name = info.param.what;
        // Test names may hold letters, digits and underscores, so the spaces and hyphens of the
        // descriptions are replaced. The cast is needed because isalnum is undefined for negative
        // char values.
        for (char &ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

struct RawCase {
    const char *what;
    std::vector<unsigned char> bytes;
    int32_t ofs, bpf;
    int32_t len;
};

TEST(SfOpenRaw, ComputesWholeFramesWithoutDividingByZero)
{
    std::vector<unsigned char> shortWave = waveFile({}, {});
    // One byte short of a canonical header, so the file is read as raw: 43 / 4 gives 10 whole
    // frames.
    shortWave.resize(43);
    const RawCase cases[] = {
        {"96000 bytes of 4-byte frames", std::vector<unsigned char>(96000), 0, 4, 24000},
        {"RIFF/WAVE shorter than 44 bytes", shortWave, 0, 4, 10},
        {"not RIFF", std::vector<unsigned char>(100, 'x'), 0, 4, 25},
        {"offset past the end", std::vector<unsigned char>(10), 100, 4, 0},
        {"frame size 0", std::vector<unsigned char>(100), 0, 0, 0},
        {"negative frame size", std::vector<unsigned char>(100), 0, -4, 0},
    };
    for (const RawCase &c : cases) {
        SCOPED_TRACE(c.what);
        const TempFile file(c.bytes);
        OpenedHeader o{};
        conInitHead(&o.h, file.path().c_str());
        // Offset and frame size are inputs of a raw open. They have to follow conInitHead, which
        // resets them to 0 and 4, and sfopen must return them unchanged.
        o.h.ofs = c.ofs;
        o.h.bpf = c.bpf;
        ASSERT_EQ(sfopen(&o.h, 'r'), 1);
        EXPECT_EQ(o.h.len, c.len);
        EXPECT_EQ(o.h.fmt, 9u);
        EXPECT_EQ(o.h.sr, 48000);
        EXPECT_EQ(o.h.ofs, c.ofs);
    }
}

TEST(SfOpen, WriteModeCreatesAnEmptyOwnerOnlyFile)
{
    // No file exists at this path, so sfopen has to create it and the mode checked below is the
    // one it asked for.
    const TempFile file;
    // A mask of 022 would leave 0644 of a file created with 0666, so 0600 below must come from
    // sfopen's own mode. The result is stored and asserted after the old mask is back, since a
    // failing ASSERT would return with the mask still changed.
    const mode_t oldMask = ::umask(022);
    OpenedHeader o{};
    conInitHead(&o.h, file.path().c_str());
    o.result = sfopen(&o.h, 'w');
    ::umask(oldMask);
    ASSERT_EQ(o.result, 1);
    EXPECT_EQ(o.h.len, 0);
    struct stat status {};
    ASSERT_EQ(sfstat(o.h.fd, &status), 0);
    EXPECT_EQ(status.st_size, 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(SfOpen, WriteModeKeepsAnExistingFile)
{
    const TempFile file(rampBytes(100));
    OpenedHeader o{};
    conInitHead(&o.h, file.path().c_str());
    ASSERT_EQ(sfopen(&o.h, 'w'), 1);
    // 100 bytes in the default 4-byte frames; a truncated file would give 0.
    EXPECT_EQ(o.h.len, 25);
    EXPECT_EQ(sfwrite(o.h.fd, "xy", 2, 10), 2);
    unsigned char back[100];
    ASSERT_EQ(sfread(o.h.fd, back, 100, 0), 100);
    // Bytes 9 and 12 frame the two written at 10 and 11 and must still hold the ramp.
    EXPECT_EQ(back[9], 9);
    EXPECT_EQ(back[10], 'x');
    EXPECT_EQ(back[12], 12);
}

TEST(SfOpen, FailuresLeaveTheOtherFieldsAlone)
{
    const TempFile missing;
    SfHeader h;
    conInitHead(&h, missing.path().c_str());
    // Marker that no successful open here would produce, so a len still at 77 was not written.
    h.len = 77;
    EXPECT_EQ(sfopen(&h, 'r'), 0);
    EXPECT_EQ(h.fd, -1);
    EXPECT_EQ(h.len, 77);
    EXPECT_EQ(h.bpf, 4);

    EXPECT_EQ(sfopen(&h, 'x'), 0);
    EXPECT_EQ(h.fd, -1);
    // The unknown mode must not have created the file either.
    EXPECT_EQ(::access(missing.path().c_str(), F_OK), -1);

    h.fd = 1234; // another mode opens nothing and reports what fd holds
    EXPECT_EQ(sfopen(&h, 'a'), 1);
    EXPECT_EQ(h.fd, 1234);

    // Without a zero byte inside the array the name has no end, so sfopen has to refuse it and
    // also replace the 1234 left in fd.
    std::memset(h.name, 'n', sizeof h.name); // no terminator
    EXPECT_EQ(sfopen(&h, 'w'), 0);
    EXPECT_EQ(h.fd, -1);
    EXPECT_EQ(h.len, 77);
}

TEST(SfOpen, RefusesFilesPastThirtyTwoBitFramePositions)
{
    // Sparse files: only the header is written.
    struct SizeCase {
        const char *what;
        bool wave;   // mono 8-bit canonical header, else raw 4-byte frames
        off_t bytes; // file size
        int result;
        int32_t len;
    };
    constexpr off_t kHeader = 44;
    // Typed off_t so that 4 * (kMostFrames + 1) = 8589934592 is computed in 64 bits.
    constexpr off_t kMostFrames = INT32_MAX;
    const SizeCase cases[] = {
        {"WAVE with the most frames a position reaches", true, kHeader + kMostFrames, 1, INT32_MAX},
        {"WAVE with one frame more", true, kHeader + kMostFrames + 1, 0, 77},
        {"raw with one 4-byte frame more", false, 4 * (kMostFrames + 1), 0, 77},
    };
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(c.what);
        // One-byte frames make the frame count equal the data bytes, so a single extra byte
        // crosses the limit.
        const TempFile file(c.wave ? waveFile({1, 1, 8000, 1, 8}, {}) : rampBytes(1));
        // Extends the file without writing data; the added range reads as zeros and takes hardly
        // any disk space on file systems with sparse files.
        ASSERT_EQ(::truncate(file.path().c_str(), c.bytes), 0);
        OpenedHeader o{};
        conInitHead(&o.h, file.path().c_str());
        o.h.len = 77;
        // Cleared so that an EOVERFLOW seen below was set by this call.
        errno = 0;
        EXPECT_EQ(sfopen(&o.h, 'r'), c.result);
        EXPECT_EQ(o.h.len, c.len);
        if (c.result == 0) {
            EXPECT_EQ(o.h.fd, -1);
            EXPECT_EQ(errno, EOVERFLOW);
            EXPECT_EQ(o.h.ofs, 0) << "the header's fields are not taken";
            EXPECT_EQ(o.h.bpf, 4);
        }
    }
}

TEST(SfTransfer, ReadsAndWritesAtAbsoluteOffsetsOnly)
{
    const TempFile file(rampBytes(64));
    const int fd = ::open(file.path().c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    unsigned char buffer[16];
    EXPECT_EQ(sfread(fd, buffer, 4, 60), 4);
    EXPECT_EQ(buffer[0], 60);
    EXPECT_EQ(sfread(fd, buffer, 8, 10), 8);
    EXPECT_EQ(buffer[0], 10);
    // Only 8 of the 64 bytes lie at or after offset 56, so a short count is a normal result and
    // not an error.
    EXPECT_EQ(sfread(fd, buffer, 16, 56), 8) << "short read at the end";
    EXPECT_EQ(sfread(fd, buffer, 16, 64), 0) << "at the end";
    EXPECT_EQ(sfread(fd, buffer, 16, 1000), 0) << "beyond the end";
    EXPECT_EQ(sfwrite(fd, "z", 1, 63), 1);
    EXPECT_EQ(sfread(fd, buffer, 1, 63), 1);
    EXPECT_EQ(buffer[0], 'z');
    // The transfers above all carry their own offset, so the descriptor's position is still where
    // open left it.
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 0) << "the file position never moves";
    EXPECT_EQ(sfread(fd, buffer, -1, 0), -1);
    EXPECT_EQ(sfwrite(fd, buffer, -1, 0), -1);
    EXPECT_EQ(sfread(fd, buffer, 1, -1), -1);

    struct stat status {};
    EXPECT_EQ(sfstat(fd, &status), 0);
    EXPECT_EQ(status.st_size, 64);
    // Must stay last: the calls after it use the closed descriptor on purpose and expect -1.
    EXPECT_EQ(sfclose(fd), 0);
    EXPECT_EQ(sfclose(fd), -1);
    EXPECT_EQ(sfread(fd, buffer, 1, 0), -1);
    EXPECT_EQ(sfstat(fd, &status), -1);
}

TEST(SfTransfer, ReachesOffsetsBeyondTwoGibibytes)
{
    const TempFile file(rampBytes(1));
    const int fd = ::open(file.path().c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // 3221225472, past the largest 32-bit signed offset of 2147483647. The L matters, as shifting
    // a plain int this far would overflow.
    const long far = 3L << 30;
    EXPECT_EQ(sfwrite(fd, "far", 3, far), 3);
    char back[3] = {};
    EXPECT_EQ(sfread(fd, back, 3, far), 3);
    EXPECT_EQ(std::string(back, 3), "far");
    struct stat status {};
    EXPECT_EQ(sfstat(fd, &status), 0);
    // The three bytes end at far + 3, and the gap before them counts towards the size although
    // nothing was written there.
    EXPECT_EQ(status.st_size, far + 3);
    sfclose(fd);
}
