// The sound-file object: opening each kind of file, the raw-format dialog's
// part in it, the chooser and its two settings, and the item interface.
#include "CKVRegistry.h"
#include "CSfHead.h"
#include "SoundFileTexts.h"
#include "SoundFixtures.h"
#include "TestStubs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace {

using namespace soundfile_text;

// Opens generated sound files through CSfHead, with stub dialogs and a message recorder standing
// in for the user, and checks the resulting record, the dialogs shown and the messages. Opened
// runs the whole sequence in its constructor: the raw answer goes into the stub first, because
// openFile may ask for it, then come the defaults, the file name and the open. The stub is shared
// with the head, so a test can read afterwards what a dialog was given. The Chooser fixture runs
// chooseFile against a private settings folder and reads the stored values back through
// CKVRegistry.
struct Opened {
    std::shared_ptr<StubDialogs> dialogs = std::make_shared<StubDialogs>();
    std::unique_ptr<CSfHead> head = std::make_unique<CSfHead>(dialogs);
    MessageRecorder messages;
    bool ok = false;

    Opened(const std::string &path, std::optional<RawFormat> rawAnswer = std::nullopt)
    {
        dialogs->rawAnswer = rawAnswer;
        head->applyDefaults();
        EXPECT_TRUE(head->setFileName(QString::fromStdString(path)));
        ok = head->openFile();
    }
};

TEST(CSfHeadOpen, WaveFileOpensWithoutDialog)
{
    // Two channels of 16 bits make 4 bytes a frame, so 400 data bytes are 100 frames. The fmt
    // value 3 is SF_PCM | SF_WAVE.
    Opened o(writeTempFile("plain.wav", canonicalWave(2, 16, 44100, Bytes(400, 0))));
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.dialogs->rawShown, 0);
    EXPECT_TRUE(o.messages.shown.empty());
    EXPECT_GE(o.head->record().fd, 0);
    EXPECT_EQ(o.head->record().len, 100);
    EXPECT_EQ(o.head->record().fmt, 3u);
}

TEST(CSfHeadOpen, HeaderlessFileAsksForItsFormat)
{
    // The answer skips 100 bytes and reads mono 16-bit samples, which gives (32100 - 100) / 2 =
    // 16000 frames. The dialog itself must start from 44100 Hz, stereo, 2 bytes and offset 0,
    // since a file without a header supplies no values of its own.
    const std::string path = writeTempFile("voice.pcm", Bytes(32100, 0));
    Opened o(path, RawFormat{16000, 1, 2, 100, true});
    EXPECT_TRUE(o.ok);
    ASSERT_EQ(o.dialogs->rawShown, 1);
    EXPECT_EQ(o.dialogs->rawFileName.toStdString(), path);
    const RawFormat &shown = o.dialogs->rawInitial;
    EXPECT_EQ(shown.sr, 44100);
    EXPECT_EQ(shown.nch, 2);
    EXPECT_EQ(shown.bps, 2);
    EXPECT_EQ(shown.ofs, 0);
    EXPECT_FALSE(shown.msb);
    const SfRecord &rec = o.head->record();
    EXPECT_EQ(rec.len, 16000);
    EXPECT_EQ(rec.bpf, 2);
    EXPECT_EQ(rec.fmt, 5u);
    EXPECT_EQ(rec.sr, 16000);
}

TEST(CSfHeadOpen, CancelledRawDialogClosesTheFile)
{
    // With no raw answer the stub acts as a cancelled dialog, so openFile must fail and put fd
    // back to -1.
    Opened o(writeTempFile("cancel.raw", Bytes(100, 0)));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.dialogs->rawShown, 1);
    EXPECT_EQ(o.head->record().fd, -1);
}

// G.721 is neither read in place nor decoded.
TEST(CSfHeadOpen, G721AuWarnsThenAsksWithItsHeaderValues)
{
    // The warning does not end the open: the dialog still follows, filled with the rate, channels
    // and offset of the header. One byte a sample then turns the 100 bytes after offset 28 into
    // 100 frames.
    Opened o(writeTempFile("speech.au", auFile(23, 8000, 1, 100, 28, Bytes(100, 0))), RawFormat{8000, 1, 1, 28, false});
    EXPECT_TRUE(o.ok);
    ASSERT_EQ(o.messages.shown.size(), 1u);
    EXPECT_EQ(o.messages.shown[0].text, kAuEncodingNotSupported);
    EXPECT_EQ(o.messages.shown[0].icon, orux::MessageIcon::Warning);
    ASSERT_EQ(o.dialogs->rawShown, 1);
    EXPECT_EQ(o.dialogs->rawInitial.sr, 8000);
    EXPECT_EQ(o.dialogs->rawInitial.nch, 1);
    EXPECT_EQ(o.dialogs->rawInitial.ofs, 28);
    EXPECT_EQ(o.head->record().len, 100);
}

struct FailureCase {
    const char *why;
    const char *name;
    Bytes bytes;
    const char *message; // shown with the error icon, or null
};

TEST(CSfHeadOpen, FilesThatCannotBeReadFailWithOneClearMessage)
{
    // Both formats change one field of the WaveFmt defaults, so that each row fails for a single
    // reason. The 32-bit file also lacks a data chunk: it is merely unrecognised, yet the raw
    // dialog must stay closed because the sample size already read is 4 bytes.
    WaveFmt noChannels;
    noChannels.channels = 0;
    WaveFmt wide;
    wide.bits = 32;
    const FailureCase cases[] = {
        {"frame size 0", "nochannels.wav", waveFile({fmtChunk(noChannels), riffChunk("data", Bytes(8, 0))}),
         kBadFrameLayout},
        {"unrecognised with 4-byte samples left by the WAVE reader", "nodata.wav", waveFile({fmtChunk(wide)}),
         kDataFormatNotSupported},
        {"unrecognised AU layout", "nochannels.au", auFile(3, 8000, 0, 8, 24, Bytes(8, 0)), kBadFrameLayout},
    };
    for (const FailureCase &row : cases) {
        SCOPED_TRACE(row.why);
        // A new Opened for each row brings a new recorder and new dialog counters, so the counts
        // below belong to this row alone.
        Opened o(writeTempFile(row.name, row.bytes));
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.dialogs->rawShown, 0);
        ASSERT_EQ(o.messages.shown.size(), 1u);
        EXPECT_EQ(o.messages.shown[0].text, row.message);
        EXPECT_EQ(o.messages.shown[0].icon, orux::MessageIcon::Error);
    }
}

TEST(CSfHeadOpen, DestructionClosesTheFile)
{
    Opened o(writeTempFile("closing.wav", canonicalWave(1, 16, 8000, Bytes(10, 0))));
    // Copied out because the record goes away with the head. F_GETFD succeeds on an open
    // descriptor and returns -1 on a closed one, so the first check makes sure that the second one
    // has something to prove.
    const int fd = o.head->record().fd;
    ASSERT_NE(::fcntl(fd, F_GETFD), -1);
    o.head.reset();
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
}

TEST(CSfHeadItem, TypeHeadTaskAndName)
{
    CSfHead head(std::make_shared<StubDialogs>());
    EXPECT_EQ(head.GetType(), 0);
    EXPECT_EQ(head.GetHead(), &head);
    EXPECT_EQ(head.record().fd, -1);
    EXPECT_EQ(head.record().overview, nullptr);
    EXPECT_EQ(head.record().headMethod, 32795);
    // Every field gets a value that differs from zero where it is checked below, so a copied field
    // can be told from a cleared one. GetTask passes on the range, channel and edges but returns
    // flags and bandLow as 0, not the 9 and 1.0 stored here.
    head.record().task = SfTask{10, 20, 1, 30, 40, 50, {}, 9, 1.0f, 2.0f, 3.0f, 4.0f};
    SfTask task;
    head.GetTask(task);
    EXPECT_EQ(task.start, 10);
    EXPECT_EQ(task.end, 20);
    EXPECT_EQ(task.channel, 1);
    EXPECT_EQ(task.left, 30);
    EXPECT_EQ(task.right, 40);
    EXPECT_EQ(task.flags, 0);
    EXPECT_EQ(task.bandLow, 0.0f);
    EXPECT_FALSE(head.setFileName(QString(300, u'a')));
    EXPECT_TRUE(head.setFileName(QString(259, u'a')));
}

// The chooser keeps its folder and filter in one settings key. Each test
// gets a settings store of its own below its TMPDIR.
class Chooser : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the running test, so settings stored by one test are not found
        // by the next. The variable must be set before chooseFile runs, since that is when the
        // settings are looked up.
        m_config = tempPath(std::string("config-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_config);
        ::setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
    }

    // The marker text keeps an absent value apart from a stored empty string.
    std::string value(const char *name)
    {
        CKVRegistry key;
        key.OpenCreate(orux::settings::Hive::CurrentUser, kChooserKey);
        QString text;
        return key.GetStringValue(text, name) ? text.toStdString() : "<missing>";
    }

    // The result is wider than the stored 32 bits, so -1 cannot be mistaken for a stored number.
    long long number(const char *name)
    {
        CKVRegistry key;
        key.OpenCreate(orux::settings::Hive::CurrentUser, kChooserKey);
        uint32_t v = 0;
        return key.GetDWORDValue(&v, name) ? static_cast<long long>(v) : -1;
    }

    // The identity of the settings file: every write replaces it.
    ino_t settingsInode()
    {
        ino_t inode = 0;
        // The inodes are combined with XOR, so the order in which the folder lists its files does
        // not matter. The iterator throws when the folder does not exist, so call this only after
        // something has been stored.
        const std::filesystem::path dir = m_config + "/Orux";
        for (const auto &entry : std::filesystem::directory_iterator(dir)) {
            struct stat s {};
            if (entry.is_regular_file() && ::stat(entry.path().c_str(), &s) == 0)
                inode ^= s.st_ino;
        }
        return inode;
    }

    std::string m_config;
    std::shared_ptr<StubDialogs> dialogs = std::make_shared<StubDialogs>();
    CSfHead head{dialogs};
    MessageRecorder messages;
};

TEST_F(Chooser, FreshProfileStartsInTheWorkingFolderAndRemembersTheChoice)
{
    const std::string dir = tempPath("sounds/");
    dialogs->choice = SoundFileChoice{QString::fromStdString(dir + "a.wav"), 2};
    ASSERT_TRUE(head.chooseFile());
    EXPECT_EQ(dialogs->shownDir.toStdString(), "./");
    EXPECT_EQ(dialogs->shownFilter, 0);
    EXPECT_STREQ(head.record().name, (dir + "a.wav").c_str());
    EXPECT_EQ(value(kInitialDirValue), dir);
    EXPECT_EQ(number(kFilterIndexValue), 2);

    // The second choice is another file in the same folder with the same filter, so both settings
    // are unchanged although the file name is not.
    const ino_t before = settingsInode();
    dialogs->choice = SoundFileChoice{QString::fromStdString(dir + "b.wav"), 2};
    ASSERT_TRUE(head.chooseFile());
    EXPECT_EQ(dialogs->shownDir.toStdString(), dir);
    EXPECT_EQ(dialogs->shownFilter, 2);
    EXPECT_EQ(settingsInode(), before) << "the same folder and filter are not written again";
}

TEST_F(Chooser, CancelStoresNothing)
{
    // The stub has no choice set, which stands for a cancelled chooser.
    EXPECT_FALSE(head.chooseFile());
    EXPECT_EQ(dialogs->chooserShown, 1);
    EXPECT_EQ(value(kInitialDirValue), "<missing>");
    EXPECT_EQ(number(kFilterIndexValue), -1);
}

TEST_F(Chooser, OverlongPathIsRefusedWithAMessage)
{
    // The path has 1 + 300 + 4 = 305 characters, well past the 259 that setFileName is known to
    // accept.
    dialogs->choice = SoundFileChoice{QString::fromStdString("/" + std::string(300, 'x') + ".wav"), 1};
    EXPECT_FALSE(head.chooseFile());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kPathTooLong);
}

} // namespace
