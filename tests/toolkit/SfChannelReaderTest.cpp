// Byte swapping, the two channel readers and the whole-frame reader: every
// sample encoding, frame strides, short reads and the requests they refuse.
#include "toolkit/SfChannelReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A file in the test's TMPDIR holding bytes, open for reading while it exists.
class SampleFile {
public:
    explicit SampleFile(const Bytes &bytes)
    {
        const char *dir = std::getenv("TMPDIR");
        m_path = std::string(dir != nullptr ? dir : "/tmp") + "/samples-XXXXXX";
        // mkstemp replaces the six X in place, so it needs the writable buffer, and m_path then
        // holds the real name for reopening and unlinking.
        const int fd = ::mkstemp(m_path.data());
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
        m_fd = ::open(m_path.c_str(), O_RDONLY);
    }
    ~SampleFile()
    {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }
    // A copy would close the same descriptor and delete the same file a second time, and could do
    // so while the other object is still in use.
    SampleFile(const SampleFile &) = delete;
    SampleFile &operator=(const SampleFile &) = delete;

    // The source borrows the descriptor, so it must not be used after this object is gone. ofs is
    // the number of header bytes, bpf the bytes of one frame over nch channels.
    SfSampleSource source(int ofs, int nch, int bpf, uint32_t fmt) const { return {m_fd, ofs, nch, bpf, fmt}; }

private:
    std::string m_path;
    int m_fd = -1;
};

// The width under test is sample.size(). value is on the integer scale of that width, and float
// samples are expected on the 32-bit scale.
struct DecodeCase {
    const char *why;
    Bytes sample;
    uint32_t fmt;
    float value;
};

// The expected values are exact in a float: those of up to 24 bits fit its significand and the
// larger ones are powers of two. This allows comparison without a tolerance, and 0.5 * 2^31 must
// give exactly 1073741824.
const DecodeCase kDecodes[] = {
    {"8-bit offset binary minimum", {0x00}, SF_PCM, -128},
    {"8-bit offset binary zero", {0x80}, SF_PCM, 0},
    {"8-bit offset binary maximum", {0xFF}, SF_PCM, 127},
    {"8-bit two's complement zero (AIFF, AU)", {0x00}, SF_PCM | SF_SWAP | SF_SIGNED8, 0},
    {"8-bit two's complement minimum", {0x80}, SF_PCM | SF_SWAP | SF_SIGNED8, -128},
    {"8-bit two's complement -1", {0xFF}, SF_PCM | SF_SIGNED8, -1},
    {"16-bit little-endian", {0x34, 0x12}, SF_PCM, 0x1234},
    {"16-bit negative", {0x00, 0x80}, SF_PCM, -32768},
    {"16-bit most significant byte first", {0x80, 0x00}, SF_PCM | SF_SWAP, -32768},
    {"24-bit maximum", {0xFF, 0xFF, 0x7F}, SF_PCM, 8388607},
    {"24-bit minimum", {0x00, 0x00, 0x80}, SF_PCM, -8388608},
    {"24-bit swapped minimum", {0x80, 0x00, 0x00}, SF_PCM | SF_SWAP, -8388608},
    {"24-bit -1", {0xFF, 0xFF, 0xFF}, SF_PCM, -1},
    {"32-bit", {0x00, 0x00, 0x00, 0x80}, SF_PCM, -2147483648.0f},
    {"32-bit swapped", {0x00, 0x00, 0x01, 0x00}, SF_PCM | SF_SWAP, 256},
    {"float 0.5 scaled by 2^31", {0x00, 0x00, 0x00, 0x3F}, SF_PCM | SF_WAVE | SF_FLOAT, 1073741824.0f},
    {"float -1.0 is the 32-bit minimum", {0x00, 0x00, 0x80, 0xBF}, SF_PCM | SF_WAVE | SF_FLOAT, -2147483648.0f},
    {"float swapped", {0x3F, 0x00, 0x00, 0x00}, SF_PCM | SF_SWAP | SF_FLOAT, 1073741824.0f},
};

TEST(SfChannelReader, DecodesEverySampleEncoding)
{
    for (const DecodeCase &row : kDecodes) {
        SCOPED_TRACE(row.why);
        const int bps = static_cast<int>(row.sample.size());
        // Frame 1 of a stereo file behind a 3-byte header, channel 1.
        Bytes bytes(3 + 4 * static_cast<size_t>(bps), 0x55);
        // Frame 1, channel 1 of two channels is sample 3. With 16 bits it begins at byte 3 + 3 * 2
        // = 9 of 11, and the 0x55 filler around it shows up if the offset, stride or channel is
        // wrong.
        std::copy(row.sample.begin(), row.sample.end(), bytes.begin() + 3 + 3 * bps);
        SampleFile file(bytes);
        float out[1] = {};
        float windowed[1] = {};
        // A factor of 0.25 changes the exponent and not the digits, so the windowed result is
        // exact too.
        const float window[1] = {0.25f};
        const SfSampleSource src = file.source(3, 2, 2 * bps, row.fmt);
        EXPECT_EQ(sfReadChannel(src, out, 1, 1, 1), 1);
        EXPECT_EQ(out[0], row.value);
        EXPECT_EQ(sfReadChannelWindowed(src, windowed, window, 1, 1, 1), 1);
        EXPECT_EQ(windowed[0], row.value * 0.25f);
    }
}

TEST(SfChannelReader, ShortReadZeroesTheRest)
{
    Bytes bytes;
    for (int i = 0; i < 60; ++i) {
        bytes.push_back(static_cast<unsigned char>(i));
        bytes.push_back(0);
    }
    bytes.push_back(0x7F); // half a frame at the end is not a frame
    SampleFile file(bytes);
    // The fill of -5 tells zeros written by the reader from elements it never touched.
    std::vector<float> out(100, -5.0f);
    EXPECT_EQ(sfReadChannel(file.source(0, 1, 2, SF_PCM), out.data(), 100, 0, 0), 60);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(out[static_cast<size_t>(i)], i < 60 ? i : 0) << "frame " << i;
    // A start past the end of the file is not refused: it counts as a short read of 0 frames.
    EXPECT_EQ(sfReadChannel(file.source(0, 1, 2, SF_PCM), out.data(), 10, 1000, 0), 0);
    EXPECT_EQ(out[0], 0.0f) << "nothing left: all zero";
}

TEST(SfChannelReader, LongReadsCrossPieceBoundaries)
{
    // 300,001 stereo 24-bit frames (1.8 MB): more than one read piece.
    constexpr int kFrames = 300001;
    Bytes bytes;
    bytes.reserve(kFrames * 6);
    for (int i = 0; i < kFrames; ++i) {
        // The first channel counts up and the second one down, so a slip by one sample or a
        // swapped channel gives a wrong value. -300000 still fits into 24 bits.
        for (const int v : {i, -i}) {
            bytes.push_back(static_cast<unsigned char>(v));
            bytes.push_back(static_cast<unsigned char>(v >> 8));
            bytes.push_back(static_cast<unsigned char>(v >> 16));
        }
    }
    SampleFile file(bytes);
    std::vector<float> out(kFrames - 7);
    ASSERT_EQ(sfReadChannel(file.source(0, 2, 6, SF_PCM), out.data(), kFrames - 7, 7, 1), kFrames - 7);
    for (int i = 0; i < kFrames - 7; ++i)
        ASSERT_EQ(out[static_cast<size_t>(i)], -(i + 7)) << "frame " << i + 7;
}

// The sample width is bpf / nch in integers: 5 / 1 = 5 and 2 / 4 = 0 are no widths the readers
// take. With no channels that division must not be made.
struct RefusalCase {
    const char *why;
    int nch;
    int bpf;
    int count;
    int start;
    int channel;
};

const RefusalCase kRefusals[] = {
    {"sample size 5", 1, 5, 4, 0, 0},
    {"sample size 0", 4, 2, 4, 0, 0},
    {"no channels", 0, 2, 4, 0, 0},
    {"channel past the last", 2, 4, 4, 0, 2},
    {"negative channel", 2, 4, 4, 0, -1},
    {"no frames asked", 1, 2, 0, 0, 0},
    {"negative start", 1, 2, 4, -1, 0},
};

TEST(SfChannelReader, RefusedRequestsLeaveTheOutputAlone)
{
    // 64 bytes cover four frames of the largest row, 4 * 5 = 20 bytes, so a result of 0 comes from
    // the request and not from a short file.
    SampleFile file(Bytes(64, 0x11));
    const float window[4] = {1, 1, 1, 1};
    for (const RefusalCase &row : kRefusals) {
        SCOPED_TRACE(row.why);
        // A read past the end would return 0 as well, but clear the output; the untouched -5 is
        // what marks a refusal.
        float out[4] = {-5, -5, -5, -5};
        const SfSampleSource src = file.source(0, row.nch, row.bpf, SF_PCM);
        EXPECT_EQ(sfReadChannel(src, out, row.count, row.start, row.channel), 0);
        EXPECT_EQ(sfReadChannelWindowed(src, out, window, row.count, row.start, row.channel), 0);
        for (const float v : out)
            EXPECT_EQ(v, -5.0f);
    }
}

struct Encoding {
    int bps;
    uint32_t fmt;
};

const Encoding kEncodings[] = {
    {1, SF_PCM},          {1, SF_PCM | SF_SWAP | SF_SIGNED8}, {2, SF_PCM},           {2, SF_PCM | SF_SWAP},
    {3, SF_PCM},          {3, SF_PCM | SF_SWAP},              {4, SF_PCM},           {4, SF_PCM | SF_SWAP},
    {4, SF_PCM | SF_FLOAT}, {4, SF_PCM | SF_SWAP | SF_FLOAT},
};

TEST(SfChannelReader, WholeFramesMatchTheChannelReaderInterleaved)
{
    // 120,000 frames of 3 channels of random bytes behind a 5-byte header:
    // more than one read piece at every width. Bitwise comparison, so NaNs
    // that random float bytes make compare too.
    constexpr int kFrames = 120000;
    constexpr int kChannels = 3;
    constexpr int kStart = 7;
    constexpr int kCount = kFrames - kStart;
    // One third has no exact float, so products are rounded; the bitwise comparison holds if both
    // sides multiply the same decoded float once.
    constexpr float kScale = 1.0f / 3.0f;
    std::mt19937 random(29);
    for (const Encoding &row : kEncodings) {
        SCOPED_TRACE("width " + std::to_string(row.bps) + ", flags " + std::to_string(row.fmt));
        Bytes bytes(5 + static_cast<size_t>(kFrames) * kChannels * static_cast<size_t>(row.bps));
        for (unsigned char &b : bytes)
            b = static_cast<unsigned char>(random());
        SampleFile file(bytes);
        const SfSampleSource src = file.source(5, kChannels, kChannels * row.bps, row.fmt);
        std::vector<float> expected(static_cast<size_t>(kCount) * kChannels);
        std::vector<float> column(kCount);
        // Each channel is read by itself and spread out with a stride of 3: frame 2 of channel 1
        // goes to index 2 * 3 + 1 = 7.
        for (int c = 0; c < kChannels; ++c) {
            ASSERT_EQ(sfReadChannel(src, column.data(), kCount, kStart, c), kCount);
            for (size_t i = 0; i < column.size(); ++i)
                expected[i * kChannels + static_cast<size_t>(c)] = column[i] * kScale;
        }
        std::vector<float> out(expected.size() + 1, -5.0f); // guard after the frames
        ASSERT_EQ(sfReadInterleaved(src, out.data(), kCount, kStart, kScale), kCount);
        EXPECT_EQ(out.back(), -5.0f);
        EXPECT_EQ(std::memcmp(out.data(), expected.data(), expected.size() * sizeof(float)), 0);
    }
}

TEST(SfChannelReader, WholeFramesShortReadZeroesTheRest)
{
    // Stereo 16-bit: frames (i, -i) for i < 50, then half a frame.
    Bytes bytes;
    for (int i = 0; i < 50; ++i)
        for (const int v : {i, -i}) {
            bytes.push_back(static_cast<unsigned char>(v));
            bytes.push_back(static_cast<unsigned char>(v >> 8));
        }
    bytes.push_back(0x7F);
    bytes.push_back(0x7F);
    SampleFile file(bytes);
    std::vector<float> out(2 * 60, -5.0f);
    // From frame 10 there are 40 whole frames left of the 60 asked for; the trailing 2 bytes are
    // half of a 4-byte frame.
    EXPECT_EQ(sfReadInterleaved(file.source(0, 2, 4, SF_PCM), out.data(), 60, 10, 2.0f), 40);
    for (int k = 0; k < 2 * 60; ++k) {
        // Element k belongs to frame k / 2 + 10: k = 1 is the second channel of frame 10 and must
        // be 2 * -10 = -20, while k = 80 is the first zero.
        const int frame = k / 2 + 10;
        const float value = k < 2 * 40 ? 2.0f * static_cast<float>(k % 2 == 0 ? frame : -frame) : 0.0f;
        ASSERT_EQ(out[static_cast<size_t>(k)], value) << "sample " << k;
    }
}

TEST(SfChannelReader, WholeFramesRefusedRequestsLeaveTheOutputAlone)
{
    SampleFile file(Bytes(64, 0x11));
    // 5 bytes over 2 channels would divide down to a valid width of 2, so the remainder must be
    // looked at as well. The channel field is not used here, since this reader takes whole frames.
    const RefusalCase kWholeFrameRefusals[] = {
        {"sample size 5", 1, 5, 4, 0, 0},     {"sample size 0", 4, 2, 4, 0, 0},
        {"frame not whole samples", 2, 5, 4, 0, 0}, {"no channels", 0, 2, 4, 0, 0},
        {"no frames asked", 1, 2, 0, 0, 0},   {"negative start", 1, 2, 4, -1, 0},
    };
    for (const RefusalCase &row : kWholeFrameRefusals) {
        SCOPED_TRACE(row.why);
        float out[4] = {-5, -5, -5, -5};
        EXPECT_EQ(sfReadInterleaved(file.source(0, row.nch, row.bpf, SF_PCM), out, row.count, row.start, 1.0f), 0);
        for (const float v : out)
            EXPECT_EQ(v, -5.0f);
    }
}

struct SwapCase {
    int bps;
    Bytes before;
    Bytes after;
};

const SwapCase kSwaps[] = {
    {2, {1, 2, 3, 4}, {2, 1, 4, 3}},
    {3, {1, 2, 3, 4, 5, 6}, {3, 2, 1, 6, 5, 4}},
    {4, {1, 2, 3, 4, 5, 6, 7, 8}, {4, 3, 2, 1, 8, 7, 6, 5}},
    {1, {1, 2}, {1, 2}},
    {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

TEST(SfChannelReader, SwapSamplesByWidth)
{
    for (const SwapCase &row : kSwaps) {
        Bytes bytes = row.before;
        bytes.push_back(0xEE); // guard after the samples
        // The count is in samples and not bytes: 2 samples of 3 bytes end at byte 6, where the
        // guard stands.
        sfSwapSamples(bytes.data(), 2, row.bps);
        EXPECT_EQ(bytes.back(), 0xEE);
        bytes.pop_back();
        EXPECT_EQ(bytes, row.after) << "width " << row.bps;
    }
}

} // namespace
