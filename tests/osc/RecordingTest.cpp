// Recording in the view: Save, the close question, the WAV size limit, the
// settings store and the Parameter dialog's effect on the recording.
#include "OscViewFixture.h"

#include "CKVRegistry.h"
#include "osc/WavChooser.h"
#include "osc/WavWriter.h"
#include "resources/osc/OscRecordTexts.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <tuple>

namespace osc {
namespace {

using Outcome = COruxOscView::SaveOutcome;
using orux::MessageAnswer;

// Adds a scripted save dialog to the fixture. Each opening notes its start folder and takes the
// next path from chosen; an empty path, or a used up list, counts as a cancel.
class RecordingTest : public OscViewFixture {
protected:
    void SetUp() override
    {
        OscViewFixture::SetUp();
        m_previousChooser = setWavChooser([this](const QString &folder) {
            openedIn << folder;
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        });
        // Each sample is its frame number plus its channel, cut to 16 bits. A sample's value thus
        // tells where it belongs, which the gap and limit tests use to find shifted or missing
        // frames.
        backend.setSignal(pcm16([](std::uint64_t frame, int c) { return static_cast<std::int16_t>(frame + c); }));
    }
    void TearDown() override
    {
        // The base class destroys the view here, and closing may still open the save dialog, so
        // the test's chooser is put back only afterwards.
        OscViewFixture::TearDown();
        setWavChooser(m_previousChooser);
    }
    // Records n buffers and stops.
    void record(int n)
    {
        ASSERT_TRUE(view->startRecording());
        // Each buffer moves the tick on by 100, so the view's clock keeps rising across several
        // calls.
        for (int i = 0; i < n; ++i)
            runBuffer(tick + 100);
        view->stop();
    }
    QString folder() const { return QString::fromStdString(userFolder().parent_path().string()); }
    // Reads the folder through a key of its own, so it sees what was stored and not what the view
    // holds in memory. The result is empty if nothing was read.
    static QString storedInitialDir()
    {
        CKVRegistry key;
        key.OpenCreate(orux::settings::Hive::CurrentUser, osc_text::kSettingsKey);
        QString dir;
        key.GetStringValue(dir, osc_text::kInitialDirValue);
        return dir;
    }

    QStringList chosen;   // the paths the save dialog answers, empty: cancel
    QStringList openedIn; // the folders it opened in

private:
    WavChooser m_previousChooser;
};

// Follows the folder through two takes: the first dialog opens in the default folder, the second
// in the one the first file went to.
TEST_F(RecordingTest, SaveWritesTheWavEmptiesTheStoreAndRemembersTheFolder)
{
    makeView();
    record(2);
    const std::uint64_t bytes = view->recordStore().size();
    ASSERT_EQ(bytes, 2u * view->engine().bufferBytes());
    chosen << folder() + "/take.wav";
    EXPECT_EQ(view->save(), Outcome::Saved);
    // The file is the recorded bytes behind a 44 byte header.
    EXPECT_EQ(QFile(folder() + "/take.wav").size(), static_cast<qint64>(bytes + 44));
    EXPECT_EQ(view->recordStore().size(), 0u);
    EXPECT_EQ(openedIn, QStringList{QString::fromUtf8(osc_text::kInitialDirDefault)});
    EXPECT_EQ(storedInitialDir(), folder());
    EXPECT_EQ(view->save(), Outcome::NothingToSave) << "an empty store shows no dialog";
    EXPECT_EQ(openedIn.size(), 1);

    // No path is queued for this take, so the dialog answers as cancelled and the one recorded
    // buffer has to stay in the store.
    record(1);
    EXPECT_EQ(view->save(), Outcome::Cancelled);
    EXPECT_EQ(openedIn.last(), folder());
    EXPECT_EQ(storedInitialDir(), "") << "a cancel stores an empty folder";
    EXPECT_EQ(view->recordStore().size(), view->engine().bufferBytes());
}

// The folder in the chosen path does not exist, so the file cannot be created. The message must
// name both the path and the system's reason, and the store is compared byte by byte, since an
// equal size alone would not show damaged content.
TEST_F(RecordingTest, AFailedSaveKeepsEveryByteAndSaysWhy)
{
    makeView();
    record(2);
    const std::vector<std::byte> before = storedBytes(view->recordStore());
    const QString missing = folder() + "/no such folder/take.wav";
    chosen << missing;
    EXPECT_EQ(view->save(), Outcome::Failed);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(missing)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("No such file or directory")) << messages[0].toStdString();
    EXPECT_EQ(storedBytes(view->recordStore()), before);
}

TEST_F(RecordingTest, YesMeansSavedOnlyNoDeletesTheRecording)
{
    makeView();
    record(1);
    // Yes, then a cancelled dialog; Yes, then a failing save and its message; Yes, then a save.
    answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::Yes};
    // Paths are used up in step with the Yes answers: the empty one cancels the dialog, the second
    // fails and uses the Ok for its message, the third succeeds. After each of the first two the
    // question is asked again.
    chosen << "" << folder() + "/missing/x.wav" << folder() + "/kept.wav";
    view->offerRecording();
    const QString question = QString::fromUtf8(osc_text::kSaveOnClose);
    // Counted rather than compared as a list, because the failure message lies among the three
    // questions.
    EXPECT_EQ(messages.count(question), 3);
    EXPECT_TRUE(QFile::exists(folder() + "/kept.wav"));
    EXPECT_EQ(view->recordStore().size(), 0u);

    record(1);
    messages.clear();
    answers = {MessageAnswer::No};
    view.reset(); // closing: No deletes the recording without a dialog
    EXPECT_EQ(messages, QStringList{question});
    // Still the three dialogs of the first take, so closing with No opened none.
    EXPECT_EQ(openedIn.size(), 3);
}

// Three rewinds: Cancel keeps the take byte for byte, No empties the store, and the last one finds
// it empty and asks nothing.
TEST_F(RecordingTest, RewindAsksFirstAndOnlyNoDiscardsTheTake)
{
    makeView();
    record(2);
    const std::vector<std::byte> recorded = storedBytes(view->recordStore());
    const QString question = QString::fromUtf8(osc_text::kSaveOnClose);
    answers = {MessageAnswer::Cancel}; // Esc or a closed box
    view->rewind();
    EXPECT_EQ(storedBytes(view->recordStore()), recorded);
    answers = {MessageAnswer::No};
    view->rewind();
    EXPECT_EQ(view->recordStore().size(), 0u);
    EXPECT_EQ(messages, QStringList({question, question}));
    view->rewind();
    EXPECT_EQ(messages.size(), 2) << "nothing to lose, nothing asked";
}

// Plays the recovery over three starts: the first is answered with Cancel and keeps the take, the
// second saves it, and the third must find nothing left to offer.
TEST_F(RecordingTest, ATakeLeftByAnEarlierRunIsOfferedAtStartAndSavedExact)
{
    // What a killed run leaves: its store and sidecar, no longer locked.
    const std::string stores = recordingFolder();
    // 5000 frames of 3 bytes at 8000 Hz last 0.625 s, which the message shows as 0.6 s.
    std::vector<std::byte> take(3 * 5000); // 8000 Hz, mono, 24 bit: not today's settings
    // The second term shifts the pattern from one 256 byte block to the next. With the first term
    // alone the blocks would be alike, and a misplaced one would go unnoticed.
    for (std::size_t i = 0; i < take.size(); ++i)
        take[i] = static_cast<std::byte>(i * 31 + i / 256);
    {
        // The inner block ends this store's life before the view starts. keep makes its files
        // outlast it, so they look like those of a run that is gone.
        RecordStore crashed(stores);
        ASSERT_TRUE(crashed.setFormat({1, 8000, 3}));
        ASSERT_EQ(crashed.append(take.data(), take.size(), 3, takeByteLimit(3)), StoreAppend::Stored);
        crashed.keep();
    }
    // Stays open to the end of the test, so its files remain in use during every start. It holds
    // one stereo frame of 16 bits, 4 bytes, so being empty is not why it is passed over.
    RecordStore living(stores); // another monitor running now: not offered
    ASSERT_TRUE(living.setFormat({2, 44100, 2}));
    ASSERT_EQ(living.append(take.data(), 4, 4, takeByteLimit(4)), StoreAppend::Stored);

    answers = {MessageAnswer::Cancel}; // kept for the next start
    makeView();
    // One message although two stores hold data: the living one is left alone.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("0.6 s (8000 Hz, 1 channels, 24 bits)")) << messages[0].toStdString();
    view.reset();

    messages.clear();
    answers = {MessageAnswer::Yes};
    chosen << folder() + "/recovered.wav";
    makeView();
    EXPECT_EQ(messages.size(), 1);
    QFile wav(folder() + "/recovered.wav");
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    ASSERT_EQ(bytes.size(), 44 + static_cast<qsizetype>(take.size()));
    EXPECT_EQ(std::memcmp(bytes.constData() + 44, take.data(), take.size()), 0);
    // The header must carry the take's own format, mono, 8000 Hz and 3 bytes per sample, although
    // the view itself runs with other settings.
    EXPECT_EQ(bytes.mid(0, 44), QByteArray(reinterpret_cast<const char *>(wavHeader(15000, {1, 8000, 3}).data()), 44));
    // Left: the living run's store and the new view's, each with a sidecar at most.
    const std::vector<std::string> names = entries(stores);
    // Sidecars end in .format and are left out, so this counts the stores themselves; the
    // recovered one must be gone.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string &n) { return !n.ends_with(".format"); }), 2);
    view.reset();
    messages.clear();
    makeView();
    EXPECT_TRUE(messages.isEmpty()) << "a saved take is offered no more";
}

// Each stored value is outside its own limit, so all of them must be replaced, and a single
// message must name every one. Closing the view then stores the replaced values, which is why the
// next start has nothing to report.
TEST_F(RecordingTest, StoredSettingsOutsideTheDialogsLimitsFallBackToTheirDefaultsWithOneNote)
{
    // name, stored 32-bit value, one row per limit of the dialog
    const std::pair<const char *, std::uint32_t> bad[] = {
        {"Pictures", 200000},    {"Sr", 1000},        {"Nch", 3},          {"Bps", 0},
        {"Lfft", 1000},          {"Iwin", 6},         {"Ra", 5},           {"Fmin", 7},
        {"Fmax", 30000},         {"Pmax", 75},        {"Rmin", 200},       {"FftXScale", 3},
        {"FftPeakHold", 0xFFFFFFFFu}, {"DeviceID", 0xFFFFFFFEu}};
    {
        // The key lives in its own block, so it is gone before the view reads the settings.
        CKVRegistry key;
        ASSERT_EQ(key.OpenCreate(orux::settings::Hive::CurrentUser, osc_text::kSettingsKey), 1);
        for (const auto &[name, value] : bad)
            key.SetDWORDValue(value, name);
    }
    makeView();
    ASSERT_EQ(messages.size(), 1);
    for (const auto &[name, value] : bad)
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(name) + "=")) << name;
    const COscParams defaults;
    const COscParams &p = view->params();
    EXPECT_EQ(std::tie(p.DeviceID, p.Pictures, p.Sr, p.Nch, p.Bps, p.Lfft, p.Iwin, p.Ra, p.Pmax, p.FftXScale,
                       p.FftPeakHold),
              std::tie(defaults.DeviceID, defaults.Pictures, defaults.Sr, defaults.Nch, defaults.Bps, defaults.Lfft,
                       defaults.Iwin, defaults.Ra, defaults.Pmax, defaults.FftXScale, defaults.FftPeakHold));
    EXPECT_EQ(std::tie(p.Fmin, p.Fmax, p.Rmin), std::tie(defaults.Fmin, defaults.Fmax, defaults.Rmin));
    ASSERT_TRUE(view->startMonitoring());
    // 4096 frames of two 16 bit channels, 4 bytes each, make 16384 bytes. The rejected values no
    // longer influence the buffer size.
    EXPECT_EQ(view->engine().bufferBytes(), 4096u * 4u) << "buffers of the default size";
    view.reset();
    messages.clear();
    makeView();
    EXPECT_TRUE(messages.isEmpty()) << "the note is given once";
}

// Frames that find no room during a blocked window are replaced by the same number of silent ones,
// so everything after the gap keeps its place in time. The test works out where the gap must begin
// and how long it must be, then checks every sample, the stored mark and the saved file against
// that.
TEST_F(RecordingTest, FramesLostWhileTheWindowIsBlockedBecomeMarkedSilenceOfTheirLength)
{
    makeView();
    ASSERT_TRUE(view->startRecording());
    runBuffer(100);
    // Advances 264600 frames without delivering a notice, so no buffer is given back to the device
    // meanwhile.
    backend.advance(6 * 44100); // the window thread blocked for 6 s: 4 s wait, the rest overflows
    deliverNotices();
    // Each round hands back buffers and so drains the backlog; the recording has to run on past
    // the gap for its end to be checked.
    for (int i = 0; i < 30; ++i) // beyond the backlog and the gap
        runBuffer(tick + 100);
    view->stop();
    // Of 264600 frames, 176400 wait in the backlog and 8192 fit the two queued buffers, which
    // leaves 80008 lost.
    const std::uint64_t lost = 6u * 44100u - 4u * 44100u - 2u * 4096u; // both buffers were queued
    ASSERT_EQ(view->engine().lostFrames(), 0u) << "stop closed the device";

    const std::vector<std::byte> bytes = storedBytes(view->recordStore());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    // 12288 frames in three buffers and 176400 from the backlog put the first lost frame at
    // 188688. Positions and lengths here count frames, not bytes.
    const std::uint64_t gapAt = 3u * 4096u + 4u * 44100u; // the first buffer, both queued ones, what waited
    ASSERT_EQ(view->recordStore().gaps(), (std::vector<GapMark>{{gapAt, lost}}));
    ASSERT_GT(samples.size() / 2, gapAt + lost);
    for (std::uint64_t f = 0; f < samples.size() / 2; ++f)
        for (std::uint64_t c = 0; c < 2; ++c) {
            // After the gap the expected value is again the frame number itself, which holds only
            // if the silence has exactly the lost length.
            const bool silent = f >= gapAt && f < gapAt + lost;
            ASSERT_EQ(samples[2 * f + c], silent ? 0 : static_cast<std::int16_t>(f + c)) << "frame " << f;
        }

    chosen << folder() + "/gap.wav";
    ASSERT_EQ(view->save(), Outcome::Saved);
    QFile wav(folder() + "/gap.wav");
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray file = wav.readAll();
    // The search starts behind the header and the samples, because recorded data could contain the
    // same four letters by chance.
    const qsizetype cue = file.indexOf("cue ", 44 + static_cast<qsizetype>(bytes.size()));
    ASSERT_GT(cue, 0);
    std::uint32_t position = 0;
    // Skips the chunk's name, size and point count, 12 bytes, and then the first point's own
    // number, 4 bytes, to reach its position.
    std::memcpy(&position, file.constData() + cue + 12 + 4, 4);
    EXPECT_EQ(position, gapAt);
    EXPECT_TRUE(file.contains(QByteArray::number(static_cast<qulonglong>(lost)) + " frames lost"));
    const std::string soxi = "soxi -s '" + (folder() + "/gap.wav").toStdString() + "' > '" +
                             (folder() + "/soxi.txt").toStdString() + "'";
    ASSERT_EQ(std::system(soxi.c_str()), 0);
    QFile count(folder() + "/soxi.txt");
    ASSERT_TRUE(count.open(QIODevice::ReadOnly));
    // A stereo frame of 16 bits takes 4 bytes, and soxi counts samples per channel, so both sides
    // are frames. The extra chunks behind the data must not change that count.
    EXPECT_EQ(count.readAll().trimmed().toULongLong(), bytes.size() / 4) << "a reader still finds every frame";
}

TEST_F(RecordingTest, TheTakeLimitStopsRecordingKeepingWholeFramesAndMonitoringGoesOn)
{
    // A buffer is 4096 frames of 4 bytes, 16384 in all; the further 1000 bytes hold 250 frames.
    makeView(16384 + 1000); // room for one buffer and 250 frames of the next
    ASSERT_TRUE(view->startRecording());
    runBuffer(100);
    EXPECT_TRUE(messages.isEmpty());
    runBuffer(200);
    EXPECT_EQ(view->recordStore().size(), 16384u + 1000u);
    EXPECT_EQ(view->engine().state(), CaptureState::Monitoring);
    // Lets anything the view left to the event loop run before the message is checked; runBuffer
    // delivers capture notices to the engine and nothing else.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(osc_text::kStoreFull)});
    // Monitoring continues, but another buffer must add nothing to the full store.
    runBuffer(300);
    EXPECT_EQ(view->recordStore().size(), 16384u + 1000u);
    const std::vector<std::byte> bytes = storedBytes(view->recordStore());
    std::int16_t last = 0;
    // The last two bytes are the second channel of the last frame. That frame is number 4096 + 250
    // - 1 = 4345, and the channel adds 1, giving 4346. A cut inside a frame would leave a
    // different sample here.
    std::memcpy(&last, bytes.data() + bytes.size() - 2, 2);
    EXPECT_EQ(last, static_cast<std::int16_t>(4096 + 250 - 1 + 1)) << "the recording ends on a whole frame";
    view->stop();
    view->rewind();
}

TEST_F(RecordingTest, SettingsAreLoadedAtCreationAndSavedAtDestruction)
{
    {
        CKVRegistry key;
        ASSERT_EQ(key.OpenCreate(orux::settings::Hive::CurrentUser, osc_text::kSettingsKey), 1);
        key.SetDWORDValue(8000, "Sr");
        key.SetDWORDValue(0xFFFFFFFFu, "DeviceID");
        key.SetStringValue("ab", "Lfft"); // not 32 bits: the default stays
    }
    makeView();
    EXPECT_EQ(view->params().Sr, 8000);
    EXPECT_EQ(view->params().DeviceID, -1);
    EXPECT_EQ(view->params().Lfft, 4096);
    // Fractions do not survive storing: 12000.7 is written as 12000 and 48.9 as 48, cut and not
    // rounded.
    view->params().Fmax = 12000.7f;
    view->params().Rmin = 48.9;
    // Destroying the view writes the settings, so the key below is opened afterwards.
    view.reset();
    CKVRegistry key;
    ASSERT_EQ(key.OpenCreate(orux::settings::Hive::CurrentUser, osc_text::kSettingsKey), 1);
    std::uint32_t value = 0;
    // A device of -1 is stored as the 32-bit pattern 0xFFFFFFFF and was read back as -1 above.
    // Lfft is now a proper number, replacing the string.
    const std::pair<const char *, std::uint32_t> expected[] = {
        {"DeviceID", 0xFFFFFFFFu}, {"Sr", 8000}, {"Lfft", 4096}, {"Fmax", 12000}, {"Rmin", 48}, {"FftPeakHold", 1}};
    for (const auto &[name, number] : expected) {
        EXPECT_EQ(key.GetDWORDValue(&value, name), 1) << name;
        EXPECT_EQ(value, number) << name;
    }
}

TEST_F(RecordingTest, WithoutAStoreRecordSaysSoAndCaptureStaysAsItWas)
{
    // An ordinary file takes the place of the state folder, so no folder for recordings can be
    // made below it and the view starts without a store.
    writeFile(stateFolder(), "a file where the folder should be");
    makeView();
    ASSERT_FALSE(view->recordStore().exists());
    // Monitoring needs no store. It is started first so that the refused recording has a running
    // capture it could disturb.
    ASSERT_TRUE(view->startMonitoring());
    EXPECT_FALSE(view->startRecording());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Recording is not possible")) << messages[0].toStdString();
    EXPECT_EQ(view->engine().state(), CaptureState::Monitoring) << "nothing pretends to record";
}

} // namespace
} // namespace osc
