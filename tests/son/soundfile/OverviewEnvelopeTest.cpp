// The overview envelopes: the figures a user can check by hand, short files,
// progress texts, and the fast lane loops against a plain per-channel
// reference for every sample encoding and several channel counts.
#include "OverviewEnvelopes.h"
#include "SoundFileTexts.h"
#include "SoundFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

// An open record of data laid out as the fields say; closes on destruction.
class OpenRecord {
public:
    // Both nch and bps must be above zero, because the frame size divides the data size. Bytes
    // that don't fill a last frame are not counted in len.
    OpenRecord(const std::string &name, const Bytes &data, int nch, int bps, uint32_t fmt)
    {
        const std::string path = writeTempFile(name, data);
        rec.fd = ::open(path.c_str(), O_RDONLY);
        rec.nch = nch;
        rec.bps = bps;
        rec.bpf = nch * bps;
        rec.len = static_cast<int32_t>(data.size() / static_cast<size_t>(rec.bpf));
        rec.fmt = fmt;
    }
    ~OpenRecord() { ::close(rec.fd); }
    // A copy would hold the same descriptor, and the two destructors would close it twice.
    OpenRecord(const OpenRecord &) = delete;
    OpenRecord &operator=(const OpenRecord &) = delete;

    SfRecord rec;
};

// Each vector holds 2 * width values for each channel, one channel after the other. The waveform
// has a pair for each block, maximum first, except that 1-byte samples put the minimum first.
struct Envelopes {
    std::vector<float> wave;
    std::vector<float> rms;
};

Envelopes envelopes(const SfRecord &rec, int width)
{
    const int points = 2 * width;
    // Neither a silent signal nor an empty file gives -1, so in those tests a value that was never
    // written stands out.
    Envelopes e{std::vector<float>(static_cast<size_t>(rec.nch * points), -1.0f),
                std::vector<float>(static_cast<size_t>(rec.nch * points), -1.0f)};
    EXPECT_EQ(computeWaveEnvelope(rec, points, e.wave.data(), {}), EnvelopeOutcome::Done);
    EXPECT_EQ(computeRmsEnvelope(rec, points, e.rms.data(), {}), EnvelopeOutcome::Done);
    return e;
}

// The argument is already squared, so the factor is 10 and not 20: a mean square of 100 gives 20
// dB. Silence is defined as 0 instead of minus infinity, which makes it equal to an RMS of 1.
float dB(double meanSquare) { return meanSquare > 0 ? static_cast<float>(10.0 * std::log10(meanSquare)) : 0.0f; }

TEST(OverviewEnvelopes, BlockLengthsAtScreenWidth1280AndASilentChannel)
{
    // 2,560,000 frames: left silent, right holds i / 1000 + 1, so each RMS
    // point (w = 1000) is one constant and each waveform block (L = 2000)
    // spans two of them.
    constexpr int kFrames = 2560000;
    Bytes data;
    data.reserve(kFrames * 4);
    for (int i = 0; i < kFrames; ++i) {
        putLe16(data, 0);
        putLe16(data, static_cast<uint16_t>(i / 1000 + 1));
    }
    OpenRecord file("steps.raw", data, 2, 2, SF_PCM);
    const Envelopes e = envelopes(file.rec, 1280);
    constexpr int P = 2560;
    for (int j = 0; j < P / 2; ++j) {
        ASSERT_EQ(e.wave[2 * j], 0.0f);
        ASSERT_EQ(e.wave[2 * j + 1], 0.0f);
        // Block 3, for example, covers frames 6000 to 7999, where the right channel holds 7 and
        // then 8, so the pair is 8, 7. The right channel's values begin at P, after all those of
        // the left.
        ASSERT_EQ(e.wave[P + 2 * j], 2 * j + 2) << "maximum of block " << j;
        ASSERT_EQ(e.wave[P + 2 * j + 1], 2 * j + 1) << "minimum of block " << j;
    }
    for (int k = 0; k < P; ++k) {
        ASSERT_EQ(e.rms[k], 0.0f) << "silent channel, point " << k;
        // Point k covers 1000 frames that all hold k + 1, so its RMS is k + 1 itself: point 9
        // gives 20 log10(10) = 20 dB.
        ASSERT_NEAR(e.rms[P + k], 20.0 * std::log10(k + 1.0), 1e-4) << "point " << k;
    }
}

// Only the first nch entries of level and peak are compared; a mono row fills the second with 0.
struct LevelCase {
    const char *why;
    Bytes (*frame)(int i); // one stereo or mono frame
    int nch;
    int bps;
    uint32_t fmt;
    float level[2]; // expected RMS of each channel, dB
    float peak[2];  // expected maximum of each channel's first block
};

// The periods fit the blocks of the test below, 10 frames for RMS and 20 for the waveform. The
// square wave repeats every 10 frames. The sine has a period of 20, and over any half period its
// mean square is exactly half the squared peak, so every RMS point has the same level. The float
// row expects a scale of 2^31: 0.5 becomes 1073741824, or 180.618 dB.
const LevelCase kLevels[] = {
    {"full-scale 16-bit square wave: 10 log10(32767^2)",
     [](int i) { return le16Samples({i % 10 < 5 ? 32767 : -32767}); }, 1, 2, SF_PCM, {90.309f, 0}, {32767, 0}},
    {"silent left, sine right at half scale: 10 log10(16384^2 / 2)",
     [](int i) {
         return le16Samples({0, static_cast<int>(std::lround(16384 * std::sin(2 * M_PI * i / 20)))});
     },
     2, 2, SF_PCM, {0, 81.2781f}, {0, 16384}},
    {"silent 8-bit AIFF data (signed zeros) is silent",
     [](int) { return Bytes{0x00}; }, 1, 1, SF_PCM | SF_SWAP | SF_SIGNED8, {0, 0}, {0, 0}},
    {"silent 8-bit WAVE data (offset binary 0x80) is silent",
     [](int) { return Bytes{0x80}; }, 1, 1, SF_PCM | SF_WAVE, {0, 0}, {0, 0}},
    {"float 0.5 reads as 2^30",
     [](int) { return Bytes{0x00, 0x00, 0x00, 0x3f}; }, 1, 4, SF_PCM | SF_WAVE | SF_FLOAT, {180.618f, 0}, {1073741824.0f, 0}},
    {"16-bit stored most significant byte first",
     [](int) { Bytes b; putBe16(b, 1000); return b; }, 1, 2, SF_PCM | SF_SWAP, {60.0f, 0}, {1000, 0}},
};

TEST(OverviewEnvelopes, LevelsOfKnownSignals)
{
    for (const LevelCase &row : kLevels) {
        SCOPED_TRACE(row.why);
        Bytes data;
        for (int i = 0; i < 25600; ++i) {
            const Bytes frame = row.frame(i);
            data.insert(data.end(), frame.begin(), frame.end());
        }
        OpenRecord file("level.raw", data, row.nch, row.bps, row.fmt);
        const Envelopes e = envelopes(file.rec, 1280); // w = 10, L = 20 frames
        for (int c = 0; c < row.nch; ++c) {
            // As the signals repeat, any point would do; point 7 covers frames 70 to 79 and so
            // also shows that reading goes on properly past the first block.
            EXPECT_NEAR(e.rms[c * 2560 + 7], row.level[c], 2e-3) << "channel " << c;
            // For 1-byte samples the maximum is the second value of the pair.
            const float high = row.bps == 1 ? e.wave[c * 2560 + 1] : e.wave[c * 2560];
            EXPECT_EQ(high, row.peak[c]) << "channel " << c;
        }
    }
}

TEST(OverviewEnvelopes, FilesShorterThanTheBlocksSpreadTheirFrames)
{
    // 5 frames, width 8: 8 waveform blocks and 16 RMS points, each showing
    // frame j * 5 / 8 or k * 5 / 16.
    OpenRecord file("short.raw", le16Samples({10, 20, 30, 40, 50}), 1, 2, SF_PCM);
    const Envelopes e = envelopes(file.rec, 8);
    const float frames[5] = {10, 20, 30, 40, 50};
    // The eight blocks show 10, 10, 20, 20, 30, 40, 40, 50. Each block holds a single frame, so
    // its maximum and minimum are equal.
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(e.wave[2 * j], frames[j * 5 / 8]);
        EXPECT_EQ(e.wave[2 * j + 1], frames[j * 5 / 8]);
    }
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(e.rms[k], 20 * std::log10(frames[k * 5 / 16]), 1e-4);

    // Without frames there is nothing to spread, yet the functions must still report Done and
    // overwrite each -1 with 0.
    OpenRecord empty("empty.raw", {}, 2, 2, SF_PCM);
    const Envelopes none = envelopes(empty.rec, 8);
    EXPECT_TRUE(std::all_of(none.wave.begin(), none.wave.end(), [](float v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(none.rms.begin(), none.rms.end(), [](float v) { return v == 0; }));
}

TEST(OverviewEnvelopes, ProgressTextsRiseToNinetyNinePercent)
{
    // These are 10000 stereo frames for 400 points, enough work for each percentage to come up
    // separately.
    OpenRecord file("progress.raw", Bytes(40000, 1), 2, 2, SF_PCM);
    std::vector<float> values(2 * 400);
    for (const bool rms : {false, true}) {
        std::vector<QString> shown;
        const SfProgressText record = [&](const QString &text) { shown.push_back(text); };
        rms ? computeRmsEnvelope(file.rec, 400, values.data(), record)
            : computeWaveEnvelope(file.rec, 400, values.data(), record);
        const char *format = rms ? soundfile_text::kPrepareRms : soundfile_text::kPrepareWav;
        // There is one text for each percent from 1 to 99, none skipped or repeated, and none for
        // 0 or 100. The size is asserted first because the loop below indexes the list.
        ASSERT_EQ(shown.size(), 99u);
        for (int p = 1; p <= 99; ++p)
            EXPECT_EQ(shown[static_cast<size_t>(p - 1)], QString::asprintf(format, p));
    }
}

// A sample of 5 bytes has to be turned down before anything is written, so the -1 in each value
// must survive both calls.
TEST(OverviewEnvelopes, UnsupportedSampleSizeLeavesTheValues)
{
    OpenRecord file("wide.raw", Bytes(100, 1), 1, 5, SF_PCM);
    std::vector<float> values(8, -1.0f);
    EXPECT_EQ(computeWaveEnvelope(file.rec, 8, values.data(), {}), EnvelopeOutcome::Unsupported);
    EXPECT_EQ(computeRmsEnvelope(file.rec, 8, values.data(), {}), EnvelopeOutcome::Unsupported);
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](float v) { return v == -1.0f; }));
}

// The plain reference: each channel read with the channel reader, block
// statistics in double.
Envelopes referenceEnvelopes(const SfRecord &rec, int width)
{
    const int points = 2 * width;
    Envelopes e{std::vector<float>(static_cast<size_t>(rec.nch * points)),
                std::vector<float>(static_cast<size_t>(rec.nch * points))};
    for (int c = 0; c < rec.nch; ++c) {
        std::vector<float> x(static_cast<size_t>(rec.len));
        sfReadChannel(rec, x.data(), rec.len, 0, c);
        // When per is above zero, block j is the per frames from j * per on, and frames left over
        // after the last block are ignored. When the file is too short for that, per is 0 and the
        // block is the single frame j * len / count. With no frames at all the block is empty,
        // which the callers turn into 0.
        const auto block = [&](int64_t count, int64_t j, int64_t per) {
            const int64_t start = per > 0 ? j * per : j * rec.len / count;
            const int64_t n = per > 0 ? per : (rec.len > 0 ? 1 : 0);
            return std::pair{x.begin() + start, x.begin() + start + n};
        };
        for (int j = 0; j < points / 2; ++j) {
            // The length comes from twice the frame count, not from doubling the RMS block: 150
            // frames at 100 points would give waveform blocks of 3 frames but RMS blocks of 1.
            const auto [from, to] = block(points / 2, j, 2 * int64_t{rec.len} / points);
            const auto [low, high] = std::minmax_element(from, to);
            const float lo = from == to ? 0 : *low;
            const float hi = from == to ? 0 : *high;
            e.wave[static_cast<size_t>(c * points + 2 * j)] = rec.bps == 1 ? lo : hi;
            e.wave[static_cast<size_t>(c * points + 2 * j + 1)] = rec.bps == 1 ? hi : lo;
        }
        for (int k = 0; k < points; ++k) {
            const auto [from, to] = block(points, k, rec.len / points);
            // Squares of 32-bit samples reach 2^62, so the sum is kept in double to make rounding
            // negligible beside the tolerance of the comparison.
            double sum = 0;
            for (auto v = from; v != to; ++v)
                sum += double{*v} * double{*v};
            e.rms[static_cast<size_t>(c * points + k)] = from == to ? 0 : dB(sum / double(to - from));
        }
    }
    return e;
}

struct EncodingCase {
    int bps;
    uint32_t fmt;
};

// Sample sizes of 1 to 4 bytes appear with and without SF_SWAP, as the loops under test may treat
// each combination differently; floats come in one byte order.
const EncodingCase kEncodings[] = {
    {1, SF_PCM},
    {1, SF_PCM | SF_SWAP | SF_SIGNED8},
    {2, SF_PCM},
    {2, SF_PCM | SF_SWAP},
    {3, SF_PCM},
    {3, SF_PCM | SF_SWAP},
    {4, SF_PCM},
    {4, SF_PCM | SF_SWAP},
    {4, SF_PCM | SF_WAVE | SF_FLOAT},
};

TEST(OverviewEnvelopes, LaneLoopsMatchAPlainReference)
{
    // The fixed seed gives the same data on each run, so a failure can be repeated.
    std::mt19937 generator(7);
    for (const EncodingCase &encoding : kEncodings) {
        for (const int nch : {1, 2, 3, 5}) {
            // At width 50 there are 100 points. 37 frames are too few for whole blocks, 1000
            // divide evenly into blocks of 10 and 20, and 20011 give blocks of 200 and 400 with 11
            // frames left over.
            for (const int frames : {37, 1000, 20011}) {
                SCOPED_TRACE(testing::Message() << "bps " << encoding.bps << " fmt " << encoding.fmt << " nch " << nch
                                                << " frames " << frames);
                Bytes data = randomBytes(static_cast<size_t>(frames * nch * encoding.bps), generator());
                if (encoding.fmt & SF_FLOAT) { // finite floats within +-1
                    for (size_t k = 0; k + 4 <= data.size(); k += 4) {
                        // The last byte of a little-endian float holds the sign and most of the
                        // exponent. Keeping the sign and setting the rest to 0x3e gives magnitudes
                        // from 0.125 to just below 0.5. Plain random bytes could form NaN, which
                        // never compares equal, even to itself.
                        data[k + 3] = static_cast<unsigned char>((data[k + 3] & 0x80) | 0x3e);
                    }
                }
                OpenRecord file("random.raw", data, nch, encoding.bps, encoding.fmt);
                const Envelopes fast = envelopes(file.rec, 50);
                const Envelopes slow = referenceEnvelopes(file.rec, 50);
                // Maximum and minimum are samples picked out unchanged, so they must match
                // exactly. The RMS values are sums, where the order of adding may change the last
                // digits, so they get a tolerance.
                EXPECT_EQ(fast.wave, slow.wave);
                for (size_t k = 0; k < fast.rms.size(); ++k)
                    ASSERT_NEAR(fast.rms[k], slow.rms[k], 1e-4) << "value " << k;
            }
        }
    }
}

} // namespace
