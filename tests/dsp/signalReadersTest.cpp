// getsig, getsigf, getsigfw: one channel of 8-bit or 16-bit frames.
#include "OruxDsp.h"

#include "TempFile.h"
#include "soundBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Neither marker value occurs in the test data, so a slot that still holds one was not written.
constexpr float untouched = -999.0f;
constexpr short untouchedShort = 12345;

// Opens bytes as a raw file of the given channel count and sample width.
class RawSignal {
public:
    // The layout fields are set after conInitHead, so that it cannot replace them, and before
    // sfopen, which receives the finished header. Raw bytes carry no header of their own to supply
    // these values.
    RawSignal(const std::vector<unsigned char> &bytes, int channels, int bytesPerSample, uint32_t flags = 9)
        : m_file(bytes)
    {
        conInitHead(&m_h, m_file.path().c_str());
        m_h.nch = channels;
        m_h.bps = bytesPerSample;
        m_h.bpf = channels * bytesPerSample;
        m_h.fmt = flags;
        sfopen(&m_h, 'r');
    }
    // The body runs before the members are destroyed, so the descriptor is closed while m_file
    // still exists.
    ~RawSignal() { sfclose(m_h.fd); }
    // A copy would hold the same descriptor and close it a second time.
    RawSignal(const RawSignal &) = delete;
    RawSignal &operator=(const RawSignal &) = delete;

    // Writable on purpose: tests change the layout after opening to reach the readers' own checks.
    SfHeader &header() { return m_h; }

private:
    TempFile m_file;
    SfHeader m_h{};
};

// Reads n frames of one channel and stores getsig's return value in frames. The vector has one
// slot more than n, which must still hold the marker afterwards; n must not be negative.
std::vector<short> readShorts(const SfHeader &h, int n, int start, int channel, int *frames)
{
    std::vector<short> out(static_cast<size_t>(n) + 1, untouchedShort);
    *frames = getsig(&h, out.data(), n, start, channel);
    return out;
}

} // namespace

TEST(SignalReaders, EightBitStereoIsOffsetBinary)
{
    // Offset binary puts zero at 0x80, so each sample is its byte minus 128: 0x00 gives -128, 0xFF
    // gives 127 and 0x10 gives -112. Channel 0 takes the first byte of each pair, channel 1 the
    // second.
    RawSignal s({0x00, 0x80, 0xFF, 0x7F, 0x10, 0x90}, 2, 1);
    int frames = 0;
    EXPECT_EQ(readShorts(s.header(), 3, 0, 1, &frames), (std::vector<short>{0, -1, 16, untouchedShort}));
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(readShorts(s.header(), 3, 0, 0, &frames), (std::vector<short>{-128, 127, -112, untouchedShort}));
    float f[2];
    // Starting at frame 1 skips 0x80, leaving 0x7F and 0x90, which are -1 and 16.
    EXPECT_EQ(getsigf(&s.header(), f, 2, 1, 1), 2);
    EXPECT_EQ(f[0], -1.0f);
    EXPECT_EQ(f[1], 16.0f);
}

TEST(SignalReaders, SixteenBitWordsSwapWhenFlagged)
{
    const std::vector<int16_t> samples{1, -2, 300, -32768, 32767, 0x1234};
    // Both byte orders must give the same samples, since the flag changes together with the bytes.
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "most significant byte first" : "little-endian");
        RawSignal s(words16(samples, bigEndian), 2, 2, bigEndian ? 9 | SF_SWAP : 9);
        short left[3];
        float right[3];
        EXPECT_EQ(getsig(&s.header(), left, 3, 0, 0), 3);
        EXPECT_EQ(getsigf(&s.header(), right, 3, 0, 1), 3);
        EXPECT_EQ(std::vector<short>(left, left + 3), (std::vector<short>{1, 300, 32767}));
        EXPECT_EQ(std::vector<float>(right, right + 3), (std::vector<float>{-2, -32768, 0x1234}));
    }
}

TEST(SignalReaders, WindowedReaderMultipliesEachSample)
{
    // The 7s fill the other channel, so a wrong stride or channel would show up as a multiple of
    // 7.
    RawSignal s(words16({100, 7, -200, 7, 300, 7}), 2, 2);
    const float window[3] = {0.5f, 0.25f, -1.0f};
    float out[3];
    EXPECT_EQ(getsigfw(&s.header(), out, window, 3, 0, 0), 3);
    EXPECT_EQ(std::vector<float>(out, out + 3), (std::vector<float>{50, -50, -300}));
}

TEST(SignalReaders, HonoursTheDataOffsetOfAWaveFile)
{
    // Mono 16-bit frames take 2 bytes, so frame 1 starts at byte 44 + 2 = 46, where 22 is stored.
    // Without the data offset, header bytes would come back as samples.
    const TempFile file(waveFile({1, 1, 8000, 2, 16}, words16({11, 22, 33})));
    SfHeader h;
    conInitHead(&h, file.path().c_str());
    // The reads below need an open file, so a failed open ends the test here.
    ASSERT_EQ(sfopen(&h, 'r'), 1);
    short out[2];
    EXPECT_EQ(getsig(&h, out, 2, 1, 0), 2);
    EXPECT_EQ(out[0], 22);
    EXPECT_EQ(out[1], 33);
    sfclose(h.fd);
}

TEST(SignalReaders, WriteOnlyTheFramesRead)
{
    // 600 samples in two channels make 300 frames, fewer than the 1000 requested.
    RawSignal s(words16(std::vector<int16_t>(600, 5)), 2, 2);
    std::vector<float> out(1000, untouched);
    EXPECT_EQ(getsigf(&s.header(), out.data(), 1000, 0, 1), 300);
    EXPECT_EQ(out[299], 5.0f);
    EXPECT_EQ(out[300], untouched);
    EXPECT_EQ(out[999], untouched);

    // The first read left 5 in these slots, so without a refill the check of out[5] would fail.
    std::fill(out.begin(), out.end(), untouched);
    // Frames 295 to 299 are the last five, so a request for ten is cut short.
    EXPECT_EQ(getsigf(&s.header(), out.data(), 10, 295, 0), 5);
    EXPECT_EQ(out[4], 5.0f);
    EXPECT_EQ(out[5], untouched);
}

TEST(SignalReaders, ReturnZeroAndTouchNothingWhenNothingFits)
{
    struct Case {
        const char *what;
        int channels, bytesPerFrame, n, start, channel;
    };
    // The 24 bytes hold six 4-byte frames, numbered 0 to 5, so a start of 6 is the first one out
    // of range. In the last row, 2 bytes shared by 4 channels leave no whole byte per sample.
    const Case cases[] = {
        {"start at the end", 2, 4, 4, 6, 0},
        {"start beyond the end", 2, 4, 4, 1000, 0},
        {"negative start", 2, 4, 4, -1, 0},
        {"no frames asked", 2, 4, 0, 0, 0},
        {"negative count", 2, 4, -3, 0, 0},
        {"channel past the last", 2, 4, 4, 0, 2},
        {"negative channel", 2, 4, 4, 0, -1},
        {"no channels", 0, 4, 4, 0, 0},
        {"frame smaller than its channels", 4, 2, 4, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The file is opened with a valid layout and the header altered afterwards, so the readers
        // meet the bad values, not sfopen.
        RawSignal s(rampBytes(24), 2, 2);
        s.header().nch = c.channels;
        s.header().bpf = c.bytesPerFrame;
        std::vector<float> out(8, untouched);
        std::vector<short> shorts(8, untouchedShort);
        const std::vector<float> window(8, 1.0f);
        EXPECT_EQ(getsig(&s.header(), shorts.data(), c.n, c.start, c.channel), 0);
        EXPECT_EQ(getsigf(&s.header(), out.data(), c.n, c.start, c.channel), 0);
        EXPECT_EQ(getsigfw(&s.header(), out.data(), window.data(), c.n, c.start, c.channel), 0);
        EXPECT_EQ(shorts, std::vector<short>(8, untouchedShort));
        EXPECT_EQ(out, std::vector<float>(8, untouched));
    }
}

TEST(SignalReaders, ClosedFileReadsNothing)
{
    RawSignal s(rampBytes(24), 2, 2);
    // Only the copy loses its descriptor; the original keeps it for the destructor of RawSignal to
    // close.
    SfHeader closed = s.header();
    closed.fd = -1;
    short out[4] = {untouchedShort, untouchedShort, untouchedShort, untouchedShort};
    EXPECT_EQ(getsig(&closed, out, 4, 0, 0), 0);
    EXPECT_EQ(out[0], untouchedShort);
}
