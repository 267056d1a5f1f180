// The test-tone window on a simulated device: its controls, the S key, START
// and STOP, the two-buffer stream with its refills, device errors and the
// settings it reads at creation and writes at destruction.
#include "ExpectedTone.h"
#include "FormDriver.h"
#include "FreshSettings.h"
#include "MessageBox.h"
#include "platform/audio/DefaultBackend.h"
#include "platform/audio/SimBackend.h"
#include "resources/audio/AudioTexts.h"
#include "resources/sigtone/SigtoneIds.h"
#include "resources/sigtone/SigtoneTexts.h"
#include "sigtone/CMainFrame.h"
#include "sigtone/SigtoneSettings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace sigtone {
namespace {

namespace id = sigtone_id;
namespace text = sigtone_text;
using orux::audio::AudioDirection;
using orux::audio::AudioError;

// Puts the window on a simulated device and collects its messages instead of showing them. Tests
// set up devices and settings first, call open(), then work the controls and move time on with
// play().
class SigtoneForm : public FreshSettings {
protected:
    void SetUp() override
    {
        FreshSettings::SetUp();
        m_previousBackend = orux::audio::setDefaultBackend(&sim);
        // Answering at once keeps an error message from blocking the test in a modal box.
        m_previousHandler = orux::setMessageHandler([this](const QString &message, orux::MessageIcon,
                                                           orux::MessageButtons) {
            messages.push_back(message);
            return orux::MessageAnswer::Ok;
        });
    }

    void TearDown() override
    {
        // The window goes first: its destructor stops playback and writes the settings, so the
        // simulated device and the fresh settings must still be in place.
        frame.reset();
        orux::setMessageHandler(m_previousHandler);
        orux::audio::setDefaultBackend(m_previousBackend);
        FreshSettings::TearDown();
    }

    CMainFrame &open()
    {
        // The new window is built before the assignment destroys an old one, so it reads the
        // settings before the old one has written its own. Call frame.reset() first where that
        // order matters.
        frame = std::make_unique<CMainFrame>();
        showActive(*frame);
        return *frame;
    }

    template <typename Control>
    Control &the(int number)
    {
        // A control that is not found is reported by control() and then dereferenced as null, so
        // the number must exist on the form and a window must be open.
        return *control<Control>(*frame, number);
    }

    const TonePlayer &player() { return frame->form().player(); }
    const SigtoneSettings &settings() { return frame->form().settings(); }

    // Plays blocks blocks of frames frames each, handling the device's
    // notices after each one as the window's event loop would.
    void play(int blocks, std::uint64_t frames)
    {
        // The events are sent after each block because the refill happens there. Two buffers are
        // queued, so advancing several blocks at once would run the device dry.
        for (int i = 0; i < blocks; ++i) {
            sim.advance(frames);
            QCoreApplication::sendPostedEvents();
        }
    }

    // Everything the device has played since the backend was made, over several openings if there
    // were any.
    std::vector<std::int16_t> played() const { return samplesOf(sim.playedBytes()); }

    // Declared before frame and so destroyed after it, since the window plays through it.
    orux::audio::SimBackend sim;
    std::unique_ptr<CMainFrame> frame;
    std::vector<QString> messages;

private:
    orux::audio::AudioBackend *m_previousBackend = nullptr;
    orux::MessageHandler m_previousHandler;
};

// A block of the smallest length: 16384 bytes, 4096 stereo frames.
constexpr std::uint64_t kStereoFrames = 4096;

TEST_F(SigtoneForm, WindowHasAFixedSizeAnExitAndAnAboutBox)
{
    CMainFrame &window = open();
    EXPECT_EQ(window.windowTitle(), text::kWindowTitle);
    // Equal limits leave no room for resizing.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowSystemMenuHint);

    auto *about = window.findChild<QAction *>(QString::number(id::kAppAbout));
    auto *exit = window.findChild<QAction *>(QString::number(id::kAppExit));
    ASSERT_TRUE(about && exit);
    EXPECT_EQ(exit->text(), text::kExit);

    QStringList seen;
    // trigger() below does not return while the box is open, so the check is queued beforehand and
    // runs inside the box's own event loop. Accepting the box there lets trigger() return; the
    // texts are compared afterwards.
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen << box->windowTitle();
        for (const QLabel *label : box->findChildren<QLabel *>())
            seen << label->text();
        box->accept();
    });
    about->trigger();
    EXPECT_TRUE(seen.contains(text::kAboutCaption)) << seen.join('|').toStdString();
    EXPECT_TRUE(seen.contains(text::kAboutVersion));

    // Exit closes the window, but the fixture still owns it, so asking for its visibility is
    // valid.
    exit->trigger();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SigtoneForm, DeviceListShowsTheDefaultAndEveryDeviceOrThatThereIsNone)
{
    // With devices present the default entry comes first, so a device sits one place further down
    // than in the device list: Headphones, second there, has index 2.
    const struct {
        std::vector<orux::audio::AudioDeviceInfo> devices;
        QStringList entries;
    } rows[] = {
        {{}, {text::kNoDevice}},
        {{{"Speakers", 2, true}, {"Headphones", 2, false}}, {text::kDefaultDevice, "Speakers", "Headphones"}},
    };
    for (const auto &row : rows) {
        // Set before open(), because the window fills its list when it is created.
        sim.setDevices(AudioDirection::Output, row.devices);
        open();
        auto &list = the<QComboBox>(id::kDevice);
        QStringList entries;
        for (int i = 0; i < list.count(); ++i)
            entries << list.itemText(i);
        EXPECT_EQ(entries, row.entries);
    }
    // With no device START and the S key do nothing, not even complain.
    sim.setDevices(AudioDirection::Output, {});
    // The window was opened with two devices that have gone since, so START has to ask the device
    // layer again.
    click(the<QPushButton>(id::kStart));
    QTest::keyClick(&the<QComboBox>(id::kMode), Qt::Key_S);
    // The device is not even tried, which is why no error message can arise.
    EXPECT_EQ(sim.outputOpenings(), 0);
    EXPECT_FALSE(player().isOpen());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SigtoneForm, StartQueuesTwoBlocksOfTheChosenFormat)
{
    // Each step of the block length doubles the bytes: index 2 gives 16384 * 4 = 65536, index 6
    // gives 16384 * 64 = 1048576. Frames are bytes divided by two bytes per sample and the
    // channels, so 1048576 / 4 = 262144.
    const struct {
        int mode;
        int rate;
        int blockLength;
        std::uint32_t bytes;
        std::uint16_t channels;
        std::uint64_t frames;
    } rows[] = {
        {0, 0, 0, 16384, 1, 8192}, // MONO at 8000 Hz: 16384 bytes hold 8192 frames
        {1, 5, 0, 16384, 2, 4096}, // STEREO: 4096
        {2, 6, 2, 65536, 2, 16384},
        {3, 10, 6, 1048576, 2, 262144},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.bytes);
        // A backend for each row, so that the record of queued lengths starts empty.
        orux::audio::SimBackend fresh;
        orux::audio::setDefaultBackend(&fresh);
        open();
        the<QComboBox>(id::kMode).setCurrentIndex(row.mode);
        the<QComboBox>(id::kSampleRate).setCurrentIndex(row.rate);
        the<QComboBox>(id::kBlockLength).setCurrentIndex(row.blockLength);
        click(the<QPushButton>(id::kStart));
        ASSERT_TRUE(player().isPlaying());
        const auto format = fresh.openFormat(AudioDirection::Output);
        ASSERT_TRUE(format);
        EXPECT_EQ(format->rate, static_cast<std::uint32_t>(settings().sampleRate()));
        EXPECT_EQ(format->channels, row.channels);
        EXPECT_EQ(format->bitsPerSample, 16);
        EXPECT_EQ(settings().Nch, row.channels);
        EXPECT_EQ(fresh.queuedLengths(), (std::vector<std::uint32_t>{row.bytes, row.bytes}));

        // The first block ends after exactly its frames; it then comes back refilled.
        fresh.advance(row.frames - 1);
        QCoreApplication::sendPostedEvents();
        // One frame short of the end, nothing has come back yet.
        EXPECT_EQ(fresh.queuedLengths().size(), 2u);
        fresh.advance(1);
        QCoreApplication::sendPostedEvents();
        // queuedLengths keeps a record of every block ever queued, hence 3, while queuedBlocks
        // counts those waiting now, hence 2.
        EXPECT_EQ(fresh.queuedLengths().size(), 3u);
        EXPECT_EQ(fresh.queuedBlocks(AudioDirection::Output), 2u);
        // The window must go while its backend still exists; fresh ends with this round.
        frame.reset();
        orux::audio::setDefaultBackend(&sim);
    }
}

TEST_F(SigtoneForm, ChangesAreHeardFromTheNextRefilledBlockOnWithTheCounterRunningOn)
{
    open();
    // The smallest block, which the frame count in play() and the expected block size below
    // assume.
    the<QComboBox>(id::kBlockLength).setCurrentIndex(0);
    click(the<QPushButton>(id::kStart));
    auto &freq = the<QLineEdit>(id::kFreq);
    auto &level = the<QLineEdit>(id::kLevel);

    play(1, kStereoFrames); // block 0 comes back and is refilled at 1000 Hz
    // The click into the level field takes the focus away, and that is when the new frequency is
    // accepted.
    typeInto(freq, "440", level);
    EXPECT_EQ(settings().Freq, 440.0);
    play(1, kStereoFrames); // block 1 is refilled at 440 Hz
    // The radio buttons are numbered from kSinus on in the order of ToneSignal.
    click(the<QRadioButton>(id::kSinus + static_cast<int>(ToneSignal::Rect)));
    play(3, kStereoFrames); // block 0 as a rectangle; blocks 1 and 0 play

    // Blocks are counted in samples, two for a stereo frame: 2 * 4096 = 8192. Rate, mode and level
    // are those of a window without stored settings.
    ExpectedTone expected(44100, ChannelMode::Stereo, 3.0, 2 * kStereoFrames);
    // Five blocks were played: the two queued at START, the refill made before the edit, the one
    // at 440 Hz and the rectangle. Two buffers ahead means that a change is heard two blocks after
    // the refill before it.
    expected.sine(1000.0);
    expected.sine(1000.0);
    expected.sine(1000.0);
    expected.sine(440.0);
    expected.rectangle(440.0, LevelReference::Rms);
    EXPECT_EQ(played(), expected.samples());
}

TEST_F(SigtoneForm, ALevelTypedAsMinusSixPlaysSixDecibelsDown)
{
    open();
    the<QComboBox>(id::kBlockLength).setCurrentIndex(0);
    typeInto(the<QLineEdit>(id::kLevel), "-6", the<QLineEdit>(id::kFreq));
    click(the<QPushButton>(id::kStart));
    play(1, kStereoFrames);
    // The sign is dropped: the level is held as decibels down, so -6 and 6 mean the same.
    EXPECT_EQ(settings().dB, 6.0);
    ExpectedTone expected(44100, ChannelMode::Stereo, 6.0, 2 * kStereoFrames);
    expected.sine(1000.0);
    EXPECT_EQ(played(), expected.samples());
}

TEST_F(SigtoneForm, LateNoticesOfAStoppedDeviceNeverRefillTheBuffersOfTheNextOne)
{
    open();
    the<QComboBox>(id::kBlockLength).setCurrentIndex(0);
    click(the<QPushButton>(id::kStart));
    // Block 0 has come back, but its notice waits in the queue while START
    // restarts: the reset hands block 1 back too, and both buffers go to the
    // new device.
    sim.advance(kStereoFrames);
    click(the<QPushButton>(id::kStart));
    // START while playing closes the device and opens it again.
    EXPECT_EQ(sim.outputOpenings(), 2);
    // Delivers the old notice while both buffers belong to the new device; acting on it would
    // touch a buffer that is already queued.
    QCoreApplication::sendPostedEvents();
    play(3, kStereoFrames);

    // One block from the first device; its block 1 was handed back unplayed and must not appear.
    ExpectedTone first(44100, ChannelMode::Stereo, 3.0, 2 * kStereoFrames);
    first.sine(1000.0);
    // A separate object because the counter begins at zero again with the new device.
    ExpectedTone second(44100, ChannelMode::Stereo, 3.0, 2 * kStereoFrames);
    for (int i = 0; i < 3; ++i)
        second.sine(1000.0);
    std::vector<std::int16_t> expected = first.samples();
    expected.insert(expected.end(), second.samples().begin(), second.samples().end());
    EXPECT_EQ(played(), expected);
    EXPECT_EQ(sim.queuedBlocks(AudioDirection::Output), 2u);
}

TEST_F(SigtoneForm, StartAndStopButtonsAndTheReturnKey)
{
    open();
    click(the<QPushButton>(id::kStart));
    EXPECT_TRUE(player().isPlaying());
    EXPECT_EQ(sim.queuedBlocks(AudioDirection::Output), 2u);
    click(the<QPushButton>(id::kStop));
    EXPECT_FALSE(player().isOpen());
    // No format means that the device is closed, not merely paused.
    EXPECT_FALSE(sim.openFormat(AudioDirection::Output));
    // Notices of the stopped device find nothing to refill.
    QCoreApplication::sendPostedEvents();
    // Still the two blocks of START, so the late notices queued nothing more.
    EXPECT_EQ(sim.queuedLengths().size(), 2u);

    // Return in an edit presses the default button START.
    QTest::keyClick(&the<QLineEdit>(id::kLevel), Qt::Key_Return);
    EXPECT_TRUE(player().isPlaying());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SigtoneForm, SKeyTogglesPlaybackFromAnyControlAndStillReachesIt)
{
    open();
    auto &freq = the<QLineEdit>(id::kFreq);
    freq.setFocus();
    // Puts the cursor behind the text without selecting it, so the s is appended and does not
    // replace the number.
    freq.end(false);
    QTest::keyClick(&freq, Qt::Key_S);
    EXPECT_TRUE(player().isPlaying());
    EXPECT_EQ(freq.text(), "1000s");

    // Modifiers make no difference: Shift stops here, and Ctrl with Alt starts again below.
    QTest::keyClick(&the<QComboBox>(id::kMode), Qt::Key_S, Qt::ShiftModifier);
    EXPECT_FALSE(player().isOpen());
    QTest::keyClick(&the<QPushButton>(id::kStop), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(player().isPlaying());

    // A key held down does not toggle on every repeat.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, "s", true);
    QApplication::sendEvent(&the<QPushButton>(id::kStart), &repeat);
    EXPECT_TRUE(player().isPlaying());
}

TEST_F(SigtoneForm, SignalButtonsSetTheFreqFieldAndTheLevelReference)
{
    open();
    auto &freq = the<QLineEdit>(id::kFreq);
    // Differs from the initial 1000, so a field refilled from anything but the setting would be
    // noticed.
    typeInto(freq, "250", the<QLineEdit>(id::kLevel));
    auto signal = [&](ToneSignal s) -> QAbstractButton & {
        return the<QRadioButton>(id::kSinus + static_cast<int>(s));
    };
    auto &peak = the<QRadioButton>(id::kPeak);
    auto &rms = the<QRadioButton>(id::kRms);

    // The steps build on each other and must stay in this order. Noise empties the field but keeps
    // 250 in the settings, and Sinus brings it back. For Sinus and Pulse both reference buttons
    // are held down with neither selected, yet a click still changes the reference: Rms chosen
    // under Sinus appears as selected once Rect is clicked.
    const struct {
        QAbstractButton *clicked;
        ToneSignal signal;
        LevelReference reference;
        const char *freqText;
        bool pushed;
        bool peakSelected;
        bool rmsSelected;
    } steps[] = {
        {&signal(ToneSignal::Noise), ToneSignal::Noise, LevelReference::Rms, "", false, false, true},
        {&peak, ToneSignal::Noise, LevelReference::Peak, "", false, true, false},
        {&signal(ToneSignal::Sinus), ToneSignal::Sinus, LevelReference::Peak, "250", true, false, false},
        {&rms, ToneSignal::Sinus, LevelReference::Rms, "250", true, false, false},
        {&signal(ToneSignal::Rect), ToneSignal::Rect, LevelReference::Rms, "250", false, false, true},
        {&peak, ToneSignal::Rect, LevelReference::Peak, "250", false, true, false},
        {&signal(ToneSignal::Pulse), ToneSignal::Pulse, LevelReference::Peak, "250", true, false, false},
        {&rms, ToneSignal::Pulse, LevelReference::Rms, "250", true, false, false},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto &step = steps[i];
        SCOPED_TRACE(i);
        click(*step.clicked);
        EXPECT_EQ(settings().Signal, step.signal);
        EXPECT_EQ(settings().Rms, step.reference);
        EXPECT_EQ(settings().Freq, 250.0) << "Noise leaves Freq as it is";
        EXPECT_EQ(freq.text(), step.freqText);
        // With Noise the field is empty and locked, so no edit can overwrite the frequency being
        // kept.
        EXPECT_EQ(freq.isReadOnly(), step.signal == ToneSignal::Noise);
        EXPECT_EQ(peak.isDown(), step.pushed);
        EXPECT_EQ(rms.isDown(), step.pushed);
        EXPECT_EQ(peak.isChecked(), step.peakSelected);
        EXPECT_EQ(rms.isChecked(), step.rmsSelected);
    }
}

TEST_F(SigtoneForm, FreqIsTakenWhenTheFieldLosesTheFocus)
{
    open();
    // The sign is dropped, exponents are understood, leading blanks and text after the number are
    // ignored, and text without a number counts as 0. The rows share one window, so 0 for "abc"
    // replaces the 2000 before it.
    const struct {
        const char *typed;
        double freq;
    } rows[] = {{"-440.5", 440.5}, {"2e3", 2000.0}, {"abc", 0.0}, {"  62.5 Hz", 62.5}};
    for (const auto &row : rows) {
        typeInto(the<QLineEdit>(id::kFreq), row.typed, the<QLineEdit>(id::kLevel));
        EXPECT_EQ(settings().Freq, row.freq) << row.typed;
    }
}

TEST_F(SigtoneForm, DeviceErrorsAreShownAndNothingPlays)
{
    open();
    sim.setOpenError(AudioError::DeviceFailed);
    click(the<QPushButton>(id::kStart));
    EXPECT_FALSE(player().isOpen());
    // Lets the device open again, so that the second failure below has a cause of its own.
    sim.setOpenError(AudioError::None);

    // A device that has gone since the list was filled.
    sim.setDevices(AudioDirection::Output, {{"Speakers", 2, true}, {"Headphones", 2, false}});
    // The list is filled at creation, so a new window is needed to see both devices.
    frame.reset();
    open();
    // Index 0 is the default and 1 the speakers, so this picks the headphones, which the next line
    // takes away.
    the<QComboBox>(id::kDevice).setCurrentIndex(2);
    sim.setDevices(AudioDirection::Output, {{"Speakers", 2, true}});
    click(the<QPushButton>(id::kStart));
    EXPECT_FALSE(player().isOpen());

    // One message for each failed START, in that order, and none from closing the first window in
    // between.
    EXPECT_EQ(messages, (std::vector<QString>{audio_text::kDeviceFailed, audio_text::kBadDevice}));
}

TEST_F(SigtoneForm, SettingsAreReadAtCreationAndWrittenAtDestruction)
{
    sim.setDevices(AudioDirection::Output, {{"Speakers", 2, true}, {"Headphones", 2, false}});
    // Has to be stored before open(). Device, mode, rate and block length are kept as list
    // positions: device 2 is Headphones behind the default entry, and rate 0 is 8000 Hz. Frequency
    // and level are kept as text, which preserves their fractions.
    storeInteger(text::kValueDeviceId, 2);
    storeInteger(text::kValueMode, 0);
    storeInteger(text::kValueSignal, 1);
    storeInteger(text::kValueSr, 0);
    storeInteger(text::kValueBlockLength, 0);
    storeInteger(text::kValueRms, 0);
    storeText(text::kValueFreq, "123.5");
    storeText(text::kValueDb, "10");
    open();
    EXPECT_EQ(the<QComboBox>(id::kDevice).currentText(), "Headphones");
    EXPECT_EQ(the<QComboBox>(id::kMode).currentText(), "MONO");
    EXPECT_EQ(the<QComboBox>(id::kSampleRate).currentText(), "8000");
    EXPECT_EQ(the<QComboBox>(id::kBlockLength).currentText(), "16384");
    EXPECT_TRUE(the<QRadioButton>(id::kSinus + static_cast<int>(ToneSignal::Rect)).isChecked());
    // Peak can be seen as selected because the stored signal is Rect; with Sinus neither reference
    // button would be.
    EXPECT_TRUE(the<QRadioButton>(id::kPeak).isChecked());
    EXPECT_EQ(the<QLineEdit>(id::kFreq).text(), "123.5");
    EXPECT_EQ(the<QLineEdit>(id::kLevel).text(), "10");

    // Destroyed while playing: playback stops and the values read at START are kept.
    the<QComboBox>(id::kMode).setCurrentIndex(3);
    typeInto(the<QLineEdit>(id::kLevel), "20.25", the<QLineEdit>(id::kFreq));
    click(the<QPushButton>(id::kStart));
    ASSERT_TRUE(player().isPlaying());
    // Runs the destructor with two blocks still queued, so it has to close the device as well as
    // write the settings.
    frame.reset();
    EXPECT_FALSE(sim.openFormat(AudioDirection::Output));

    // Read back through the settings store, since the window and its copy are gone.
    const SigtoneSettings stored = loadSigtoneSettings();
    EXPECT_EQ(stored.DeviceID, 2);
    EXPECT_EQ(stored.Mode, ChannelMode::Right);
    // The window began in MONO, so 2 shows that the channel count followed the change to mode 3.
    EXPECT_EQ(stored.Nch, 2);
    EXPECT_EQ(stored.Signal, ToneSignal::Rect);
    EXPECT_EQ(stored.Sr, 0);
    EXPECT_EQ(stored.BlockLength, 0);
    EXPECT_EQ(stored.Rms, LevelReference::Peak);
    EXPECT_EQ(stored.Freq, 123.5);
    EXPECT_EQ(stored.dB, 20.25);
    EXPECT_EQ(stored.Bps, 2);
}

} // namespace
} // namespace sigtone
