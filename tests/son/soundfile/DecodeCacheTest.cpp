// Compressed and companded files opened through the decode cache: samples
// against the same signal as WAVE (lossless) or libsndfile's own decode
// (lossy, companded), damaged files, reuse, invalidation, eviction and
// failed writes of the cache.
#include "CSfHead.h"
#include "HeaderFields.h"
#include "SndfileFixtures.h"
#include "SoundFixtures.h"
#include "TestStubs.h"
#include "decode/DecodeCache.h"
#include "resources/son/DecodeCacheTexts.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kFrames = 11025;

struct Opened {
    std::shared_ptr<StubDialogs> dialogs = std::make_shared<StubDialogs>();
    CSfHead head{dialogs};
    MessageRecorder messages;
    bool ok = false;

    explicit Opened(const std::string &path, const DecodeCache *cache = nullptr)
    {
        if (cache != nullptr)
            head.setDecodeCache(*cache);
        head.applyDefaults();
        EXPECT_TRUE(head.setFileName(QString::fromStdString(path)));
        ok = head.openFile();
    }
};

// Every sample of the open file, interleaved, as the channel readers give them.
std::vector<float> samplesOf(const SfRecord &rec)
{
    std::vector<float> all(static_cast<size_t>(rec.len) * static_cast<size_t>(rec.nch));
    std::vector<float> channel(static_cast<size_t>(rec.len));
    for (int c = 0; c < rec.nch; ++c) {
        EXPECT_EQ(sfReadChannel(sfSampleSource(rec), channel.data(), rec.len, 0, c), rec.len);
        for (int i = 0; i < rec.len; ++i)
            all[static_cast<size_t>(i * rec.nch + c)] = channel[static_cast<size_t>(i)];
    }
    return all;
}

std::vector<fs::path> copiesIn(const std::string &folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto &file : fs::directory_iterator(folder, error))
        files.push_back(file.path());
    return files;
}

struct DecodedCase {
    const char *label;
    int format;
    int rate;
    int channels;
    int expectedBps;
    bool floating;   // the copy holds floats
    int waveSubtype; // lossless: the same signal as WAVE of this subtype is the reference; 0: libsndfile's decode
};

const DecodedCase kDecodedCases[] = {
    {"FLAC 16-bit", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 2, false, SF_FORMAT_PCM_16},
    {"FLAC 24-bit", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 96000, 2, 3, false, SF_FORMAT_PCM_24},
    {"FLAC 8-bit into offset binary", SF_FORMAT_FLAC | SF_FORMAT_PCM_S8, 8000, 1, 1, false, SF_FORMAT_PCM_U8},
    {"Ogg Vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 4, true, 0},
    {"Ogg Opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 1, 4, true, 0},
    {"MP3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, 4, true, 0},
    {"AU mu-law, no AU message", SF_FORMAT_AU | SF_FORMAT_ULAW, 8000, 1, 2, false, 0},
    {"AU A-law", SF_FORMAT_AU | SF_FORMAT_ALAW, 8000, 2, 2, false, 0},
    {"WAVE A-law", SF_FORMAT_WAV | SF_FORMAT_ALAW, 8000, 1, 2, false, 0},
    {"WAVE mu-law", SF_FORMAT_WAV | SF_FORMAT_ULAW, 8000, 2, 2, false, 0},
    {"AIFF-C mu-law", SF_FORMAT_AIFF | SF_FORMAT_ULAW, 8000, 1, 2, false, 0},
    {"AIFF-C fl64", SF_FORMAT_AIFF | SF_FORMAT_DOUBLE, 44100, 2, 4, true, 0},
};

class DecodedFormats : public testing::TestWithParam<DecodedCase> {};

TEST_P(DecodedFormats, ReadLikeTheirReference)
{
    const DecodedCase &c = GetParam();
    const std::vector<double> signal = testSignal(kFrames, c.channels, 7);
    const std::string path = writeSndfile("decoded.any", c.format, c.rate, c.channels, signal);
    if (path.empty())
        GTEST_SKIP() << "this libsndfile cannot write " << c.label;

    Opened decoded(path);
    ASSERT_TRUE(decoded.ok);
    const SfRecord &rec = decoded.head.record();
    EXPECT_TRUE(decoded.messages.shown.empty());
    EXPECT_EQ(decoded.dialogs->rawShown, 0);
    EXPECT_STREQ(rec.name, path.c_str());
    EXPECT_EQ(rec.sr, c.rate);
    EXPECT_EQ(rec.nch, c.channels);
    EXPECT_EQ(rec.bps, c.expectedBps);
    EXPECT_EQ((rec.fmt & SF_FLOAT) != 0, c.floating);

    std::vector<float> expected;
    if (c.waveSubtype != 0) {
        Opened wave(writeSndfile("reference.wav", SF_FORMAT_WAV | c.waveSubtype, c.rate, c.channels, signal));
        ASSERT_TRUE(wave.ok);
        expected = samplesOf(wave.head.record());
    } else {
        // Floats are read scaled by 2^31; companded samples expand to 16 bits.
        const float scale = c.floating ? 2147483648.0f : 32768.0f;
        for (const float value : sndfileDecode(path))
            expected.push_back(value * scale);
    }
    EXPECT_EQ(samplesOf(rec), expected);
}

INSTANTIATE_TEST_SUITE_P(DecodeCache, DecodedFormats, testing::ValuesIn(kDecodedCases),
                         [](const auto &info) {
                             std::string name = info.param.label;
                             for (char &ch : name)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// A damaged mu-law AU file keeps what AU files always got: the AU message
// and the raw dialog.
TEST(DecodeCache, UndecodableMuLawAuFallsBackToTheRawDialog)
{
    Bytes data(3, 0);
    Opened o(writeTempFile("bad.au", auFile(1, 8000, 0, 3, 24, data)));
    EXPECT_EQ(o.dialogs->rawShown, 1);
    ASSERT_FALSE(o.messages.shown.empty());
    EXPECT_EQ(o.messages.shown[0].text, "This AU file encoding is not supported");
}

struct CacheFolder : testing::Test {
    std::string folder = tempPath("cache-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// A file that says it is compressed but does not decode is refused with the
// decoder's reason: never the raw dialog, never a copy left behind.
TEST_F(CacheFolder, DamagedCompressedFilesAreRefusedWithTheReason)
{
    const DecodeCache cache(folder, son_decode::kCacheLimitBytes);
    const std::string flac = writeSndfile("whole.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2,
                                          testSignal(kFrames, 2, 3));
    std::ifstream in(flac, std::ios::binary);
    const Bytes whole((std::istreambuf_iterator<char>(in)), {});
    Bytes scrambled = whole;
    for (size_t k = 200; k < scrambled.size(); k += 7)
        scrambled[k] ^= 0x5a;
    const struct {
        const char *label;
        Bytes bytes;
    } cases[] = {
        {"cut in the middle of a frame", Bytes(whole.begin(), whole.begin() + long(whole.size() / 2))},
        {"frames overwritten", scrambled},
        {"only the stream marker", Bytes{'f', 'L', 'a', 'C', 0, 0, 0, 0}},
        {"Ogg page without a codec", concat({Bytes{'O', 'g', 'g', 'S'}, Bytes(60, 0)})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = writeTempFile("damaged.flac", c.bytes);
        Opened o(path, &cache);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.dialogs->rawShown, 0);
        ASSERT_EQ(o.messages.shown.size(), 1u);
        EXPECT_EQ(o.messages.shown[0].text.rfind("Cannot open " + path + ": It cannot be decoded (", 0), 0u)
            << o.messages.shown[0].text;
        EXPECT_EQ(o.head.record().fd, -1);
        EXPECT_TRUE(copiesIn(folder).empty());
    }
}

// The second open reads the same copy; a rewritten original gets a new copy
// that replaces the old one and what a killed decode of it left.
TEST_F(CacheFolder, CopyIsReusedUntilTheOriginalChanges)
{
    const DecodeCache cache(folder, son_decode::kCacheLimitBytes);
    const std::string path = writeSndfile("take.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1,
                                          testSignal(kFrames, 1, 1));
    struct stat first {};
    {
        Opened o(path, &cache);
        ASSERT_TRUE(o.ok);
        ASSERT_EQ(copiesIn(folder).size(), 1u);
        ASSERT_EQ(::stat(copiesIn(folder)[0].c_str(), &first), 0);
    }
    {
        Opened again(path, &cache);
        ASSERT_TRUE(again.ok);
        EXPECT_TRUE(again.head.isDecodedCopy());
        struct stat second {};
        ASSERT_EQ(copiesIn(folder).size(), 1u);
        ASSERT_EQ(::stat(copiesIn(folder)[0].c_str(), &second), 0);
        EXPECT_EQ(second.st_ino, first.st_ino);
        EXPECT_EQ(second.st_mtim.tv_nsec, first.st_mtim.tv_nsec);
        EXPECT_EQ(second.st_mtim.tv_sec, first.st_mtim.tv_sec);
    }

    // Temporary copies of the same file: one left by a killed decode, one
    // being written by another process.
    const fs::path abandoned = copiesIn(folder)[0].string() + ".part.killed";
    const fs::path writing = copiesIn(folder)[0].string() + ".part.writing";
    std::ofstream(abandoned) << "x";
    std::ofstream(writing) << "x";
    const struct timespec longAgo[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, abandoned.c_str(), longAgo, 0), 0);

    const std::vector<double> longer = testSignal(2 * kFrames, 1, 2);
    ASSERT_EQ(writeSndfile("take.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, longer), path);
    Opened changed(path, &cache);
    ASSERT_TRUE(changed.ok);
    EXPECT_EQ(changed.head.record().len, 2 * kFrames);
    EXPECT_EQ(samplesOf(changed.head.record()).size(), longer.size());
    const std::vector<fs::path> left = copiesIn(folder);
    EXPECT_EQ(left.size(), 2u);
    EXPECT_TRUE(fs::exists(writing));
    EXPECT_FALSE(fs::exists(abandoned));
}

// Past the limit the least recently used copies go, never the one just made.
TEST_F(CacheFolder, LeastRecentlyUsedCopiesAreEvictedPastTheLimit)
{
    // Each copy is 80 header bytes and 2 × kFrames bytes of samples.
    const int64_t copyBytes = 80 + 2 * kFrames;
    const DecodeCache cache(folder, 2 * copyBytes + 10);
    std::vector<std::string> paths;
    for (const char *name : {"a.flac", "b.flac", "c.flac"})
        paths.push_back(writeSndfile(name, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 8000, 1, testSignal(kFrames, 1, 5)));
    ASSERT_TRUE(Opened(paths[0], &cache).ok);
    ASSERT_TRUE(Opened(paths[1], &cache).ok);
    const struct timespec past[2] = {{1000, 0}, {1000, 0}};
    for (const auto &copy : copiesIn(folder))
        ASSERT_EQ(::utimensat(AT_FDCWD, copy.c_str(), past, 0), 0);
    ASSERT_TRUE(Opened(paths[0], &cache).ok); // a is used again, b is now the oldest
    ASSERT_TRUE(Opened(paths[2], &cache).ok);

    std::vector<std::string> kept;
    for (const std::string &path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        const std::optional<DecodeKey> key = decodeKeyOf(fd);
        ::close(fd);
        if (key && fs::exists(fs::path(folder) / decodeEntryName(path, *key)))
            kept.push_back(fs::path(path).filename());
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"a.flac", "c.flac"}));
}

// A copy that cannot be written is a clear message, and nothing of it stays.
TEST_F(CacheFolder, FailedWritesLeaveNoCopy)
{
    const std::string path = writeSndfile("big.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2,
                                          testSignal(4 * kFrames, 2, 4));
    std::ofstream(tempPath("plain-file")) << "x";
    const struct {
        const char *label;
        std::string folder;
        int64_t limit;
        std::string reason;
    } cases[] = {
        {"folder below a file", tempPath("plain-file") + "/cache", son_decode::kCacheLimitBytes,
         "Its decoded samples cannot be stored in " + tempPath("plain-file") + "/cache (Not a directory)"},
        {"limit smaller than the copy", folder, 100000,
         "Its decoded samples (over 0 MB) do not fit in the decode cache of 0 MB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const DecodeCache cache(c.folder, c.limit);
        Opened o(path, &cache);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.dialogs->rawShown, 0);
        ASSERT_EQ(o.messages.shown.size(), 1u);
        EXPECT_EQ(o.messages.shown[0].text, "Cannot open " + path + ": " + c.reason);
        EXPECT_TRUE(copiesIn(c.folder).empty());
    }
}

// The overview cache stays beside the original and is keyed by its time, so
// it survives a new copy of the same original.
TEST_F(CacheFolder, OverviewCacheIsTheOriginals)
{
    const DecodeCache cache(folder, son_decode::kCacheLimitBytes);
    const std::string path = writeSndfile("song.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1,
                                          testSignal(kFrames, 1, 6));
    const struct timespec old[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
    Opened o(path, &cache);
    ASSERT_TRUE(o.ok);
    ASSERT_TRUE(o.head.prepareOverview(640));
    std::ifstream overview(fs::path(path).replace_extension(".sfv"), std::ios::binary);
    char header[8] = {};
    ASSERT_TRUE(overview.read(header, sizeof header));
    EXPECT_EQ(le32(reinterpret_cast<const unsigned char *>(header) + 4), 1000u);
}

} // namespace
