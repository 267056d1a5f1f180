// The overview cache beside the sound file: reused while the file, the
// screen width, the data offset and the format stay the same, recomputed
// otherwise, never written on a read-only medium, and replaced by renaming
// a finished file into place.
#include "CSfHead.h"
#include "OverviewCache.h"
#include "ReadOnlyMedium.h"
#include "SoundFixtures.h"
#include "TestStubs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <utime.h>

namespace {

// The values are a copy of the record's overview, so two results can be compared whatever happens
// to the heads later. The head stays in the result for tests that look at its record or width.
struct Prepared {
    std::unique_ptr<CSfHead> head = std::make_unique<CSfHead>(std::make_shared<StubDialogs>());
    int progressTexts = 0; // how many the overview showed
    std::vector<float> values;
};

// Opens path and prepares its overview at width, as the project tree does.
Prepared prepare(const std::string &path, int width, bool readOnlyMedium = false)
{
    Prepared p;
    int shown = 0;
    p.head->applyDefaults();
    p.head->setFileName(QString::fromStdString(path));
    p.head->setProgressText([&shown](const QString &) { ++shown; });
    // The answer about the medium is supplied here, so a test chooses it whatever file system
    // TMPDIR is on.
    p.head->setReadOnlyMediumTest([readOnlyMedium](const char *) { return readOnlyMedium; });
    EXPECT_TRUE(p.head->openFile());
    EXPECT_TRUE(p.head->prepareOverview(width));
    // The callback refers to the local counter, while the head outlives this function in the
    // result. It is taken out before returning, or a later progress text would write to a dead
    // variable.
    p.head->setProgressText({});
    p.progressTexts = shown;
    const SfRecord &rec = p.head->record();
    // The overview has 4 * width floats for each channel: at width 300 a stereo file gives 2 *
    // 1200 = 2400 values.
    p.values.assign(rec.overview, rec.overview + rec.nch * 4 * width);
    return p;
}

std::string soundFile(const std::string &name)
{
    Bytes data;
    // These are 20000 interleaved samples, or 10000 stereo frames. The values start at -10000,
    // -9963, -9926 and stay between -10000 and 9999; since 37 and 20000 have no common factor, no
    // value occurs twice.
    for (int i = 0; i < 20000; ++i)
        putLe16(data, static_cast<uint16_t>((i * 37) % 20000 - 10000));
    return writeTempFile(name, canonicalWave(2, 16, 44100, data));
}

std::string cacheOf(const std::string &sound) { return overviewCacheName(QString::fromStdString(sound)).toStdString(); }

// The second 32-bit integer of the cache header is the sound file's modification time. The array
// starts as zeros, so a cache that can't be read gives 0, which matches none of the times the
// tests set.
int32_t storedTime(const std::string &cache)
{
    std::ifstream in(cache, std::ios::binary);
    int32_t header[2] = {};
    in.read(reinterpret_cast<char *>(header), sizeof header);
    return header[1];
}

// Fixed times make the stored value predictable and spare the tests from waiting for the clock to
// move on. A failed assertion leaves just this helper, and the calling test goes on.
void setModified(const std::string &path, time_t when)
{
    const utimbuf times{when, when};
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

// The progress texts tell the two ways apart: computing an overview shows some, reading it from
// the cache shows none.
TEST(OverviewCache, SecondOpenReadsTheCache)
{
    const std::string sound = soundFile("twice.wav");
    const Prepared first = prepare(sound, 300);
    EXPECT_GT(first.progressTexts, 0);
    // A header of 24 bytes is followed by 2 channels of 1200 floats at 4 bytes each, 9624 bytes in
    // total.
    EXPECT_EQ(std::filesystem::file_size(cacheOf(sound)), 24u + 2 * 1200 * 4);
    const Prepared second = prepare(sound, 300);
    EXPECT_EQ(second.progressTexts, 0) << "nothing computed";
    EXPECT_EQ(second.values, first.values);
    EXPECT_EQ(second.head->record().headMethod, kHeadMethodWave);
    EXPECT_EQ(second.head->overviewWidth(), 300);
}

TEST(OverviewCache, TouchedFileOrOtherWidthRecomputes)
{
    const std::string sound = soundFile("touched.wav");
    setModified(sound, 1700000000);
    prepare(sound, 300);
    EXPECT_EQ(storedTime(cacheOf(sound)), 1700000000);

    // A difference of 100 seconds is enough to make the cache stale. The next call has to
    // recompute and store the new time, and the one after it finds a match again.
    setModified(sound, 1700000100);
    EXPECT_GT(prepare(sound, 300).progressTexts, 0);
    EXPECT_EQ(storedTime(cacheOf(sound)), 1700000100) << "cache rewritten";
    EXPECT_EQ(prepare(sound, 300).progressTexts, 0);

    EXPECT_GT(prepare(sound, 301).progressTexts, 0);
    // The cache for width 300 has been replaced, not added to: 4 * 301 = 1204 values for each
    // channel make 9656 bytes.
    EXPECT_EQ(std::filesystem::file_size(cacheOf(sound)), 24u + 2 * 1204 * 4);
    EXPECT_EQ(prepare(sound, 301).progressTexts, 0);
}

TEST(OverviewCache, StoredHeadMethodIsTakenOver)
{
    const std::string sound = soundFile("method.wav");
    prepare(sound, 100);
    // The method is changed in the existing cache without touching the sound file. The next open
    // must still accept that cache, hence no progress texts, and take the method from it.
    ASSERT_TRUE(storeOverviewMethod(QString::fromStdString(cacheOf(sound)), kHeadMethodRms));
    const Prepared again = prepare(sound, 100);
    EXPECT_EQ(again.progressTexts, 0);
    EXPECT_EQ(again.head->record().headMethod, kHeadMethodRms);
    // Storing a method needs an existing cache: without one the call reports failure and creates
    // nothing.
    EXPECT_FALSE(storeOverviewMethod(QString::fromStdString(tempPath("none.sfv")), kHeadMethodRms));
    EXPECT_FALSE(std::filesystem::exists(tempPath("none.sfv")));
}

TEST(OverviewCache, ReadOnlyMediumGetsNoCache)
{
    const std::string sound = soundFile("cdrom.wav");
    EXPECT_GT(prepare(sound, 100, true).progressTexts, 0);
    EXPECT_FALSE(std::filesystem::exists(cacheOf(sound)));
    // With nothing stored by the first call, the second has to compute again.
    EXPECT_GT(prepare(sound, 100, true).progressTexts, 0);
}

TEST(OverviewCache, DamagedOrForeignCacheIsRecomputedAndReplaced)
{
    const std::string sound = soundFile("damaged.wav");
    const std::string cache = cacheOf(sound);
    const Prepared good = prepare(sound, 100);
    // At width 100 the whole cache takes 24 + 2 * 400 * 4 = 3224 bytes, of which 124 remain. The
    // header still matches the sound file, so the missing values alone must give the damage away.
    std::filesystem::resize_file(cache, 24 + 100); // header intact, values cut short
    const Prepared fromShort = prepare(sound, 100);
    EXPECT_GT(fromShort.progressTexts, 0);
    EXPECT_EQ(fromShort.values, good.values);

    // The temporary stream is closed at the end of this statement, so the seven bytes are on file
    // before the next open reads them. They are fewer than the header needs.
    std::ofstream(cache, std::ios::binary | std::ios::trunc) << "garbage";
    EXPECT_GT(prepare(sound, 100).progressTexts, 0);
    EXPECT_EQ(prepare(sound, 100).progressTexts, 0);
}

TEST(OverviewCache, NewCacheIsRenamedIntoPlace)
{
    const std::string sound = soundFile("renamed.wav");
    const std::string cache = cacheOf(sound);
    setModified(sound, 1700000000);
    prepare(sound, 100);
    // A reader that has the old cache open keeps seeing it whole.
    std::ifstream old(cache, std::ios::binary);
    setModified(sound, 1700000200);
    prepare(sound, 100);
    int32_t header[2] = {};
    // Nothing was read from this stream before the cache was replaced. The old time can appear
    // here only if the new cache came as a separate file; writing into the old one would show the
    // new time.
    old.read(reinterpret_cast<char *>(header), sizeof header);
    EXPECT_EQ(header[1], 1700000000);
    EXPECT_EQ(storedTime(cache), 1700000200);
    // A leftover working file would be named after the cache with a dot and more behind it, and
    // would still be in the same folder.
    for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::path(cache).parent_path()))
        EXPECT_EQ(entry.path().string().find(cache + "."), std::string::npos) << "left behind: " << entry.path();
}

TEST(OverviewCache, RawFileNamedLikeACacheIsNotOverwritten)
{
    const Bytes data(4000, 0x11);
    const std::string sound = writeTempFile("looks.sfv", data);
    Prepared p;
    StubDialogs *dialogs = nullptr;
    {
        auto stub = std::make_shared<StubDialogs>();
        stub->rawAnswer = RawFormat{8000, 1, 2, 0, false};
        // The plain pointer is for reading the call count later; it relies on the head keeping the
        // shared stub alive once this block ends.
        dialogs = stub.get();
        p.head = std::make_unique<CSfHead>(stub);
    }
    p.head->applyDefaults();
    p.head->setFileName(QString::fromStdString(sound));
    ASSERT_TRUE(p.head->openFile());
    ASSERT_TRUE(p.head->prepareOverview(50));
    EXPECT_EQ(dialogs->rawShown, 1);
    // The cache name for a .sfv file is empty, so preparing the overview has no file to write and
    // the 4000 bytes of samples stay in place.
    EXPECT_EQ(std::filesystem::file_size(sound), data.size());
}

TEST(OverviewCache, PrepareClearsTheTaskRegion)
{
    const std::string sound = soundFile("task.wav");
    Prepared p;
    p.head->applyDefaults();
    p.head->setFileName(QString::fromStdString(sound));
    // The region gets values other than zero first, as the checks below would otherwise pass even
    // if nothing cleared it.
    p.head->record().task.start = 5;
    p.head->record().task.bandHigh = 3.0f;
    ASSERT_TRUE(p.head->openFile());
    ASSERT_TRUE(p.head->prepareOverview(50));
    EXPECT_EQ(p.head->record().task.start, 0);
    EXPECT_EQ(p.head->record().task.bandHigh, 0.0f);
}

TEST(OverviewCache, NameBesideTheSoundFile)
{
    // Only a dot inside the last path component, and not at its start, begins an extension to
    // replace; in other cases .sfv is appended. A name that already ends in .sfv gives an empty
    // string, meaning no cache.
    const std::pair<const char *, const char *> names[] = {
        {"/a/b.wav", "/a/b.sfv"},
        {"/a/b", "/a/b.sfv"},
        {"/a.d/b", "/a.d/b.sfv"},
        {"/a/b.c.aiff", "/a/b.c.sfv"},
        {"/a/.hidden", "/a/.hidden.sfv"},
        {"rel.au", "rel.sfv"},
        {"/a/b.sfv", ""},
    };
    for (const auto &[sound, cache] : names)
        EXPECT_EQ(overviewCacheName(QString::fromUtf8(sound)).toStdString(), cache) << sound;
}

// Either sign is enough: the read-only mount flag on any file system, or the type of an optical
// file system even when the flag is not set.
TEST(ReadOnlyMedium, ReadOnlyMountsAndOpticalMedia)
{
    EXPECT_TRUE(isReadOnlyMount(ST_RDONLY, 0xEF53));
    EXPECT_TRUE(isReadOnlyMount(0, 0x9660)) << "ISO 9660";
    EXPECT_TRUE(isReadOnlyMount(0, 0x15013346)) << "UDF";
    EXPECT_FALSE(isReadOnlyMount(0, 0xEF53)) << "a writable ext4";
    EXPECT_FALSE(isReadOnlyMedium(tempPath("").c_str())) << "the test's own TMPDIR";
}

} // namespace
