// The program's window playing through the private sound server: what the
// null sink's monitor records is the tone at its frequency and level, a new
// frequency from the first block made after the change, and a silent right
// channel in LEFT mode.
#include "ExpectedTone.h"
#include "FormDriver.h"
#include "FreshSettings.h"
#include "MessageBox.h"
#include "Recorder.h"
#include "platform/audio/DefaultBackend.h"
#include "resources/sigtone/SigtoneIds.h"
#include "sigtone/CMainFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace sigtone {
namespace {

namespace id = sigtone_id;
using namespace std::chrono_literals;

// The sink's own format: nothing is converted between our stream and its monitor.
const orux::audio::PcmFormat kCd{44100, 2, 16};
constexpr std::size_t kBlockFrames = 4096; // 16384 bytes of stereo
// No frame index can be this large, so it stands for "no match"; callers must test for it before
// using the result.
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// The peak a sine reaches at dB below full scale.
double sinePeak(double dB)
{
    // dB counts downwards: 0 gives 32767, and 6 gives 32768 * 0.50119 - 1, about 16421.9.
    return std::pow(10.0, -0.05 * dB) * 32768.0 - 1.0;
}

std::vector<std::int16_t> channel(const std::vector<std::int16_t> &stereo, std::size_t which, std::size_t fromFrame,
                                  std::size_t toFrame)
{
    std::vector<std::int16_t> samples;
    // The range is half open and ends early where the recording does, so the result may be shorter
    // than asked for.
    for (std::size_t k = fromFrame; k < toFrame && 2 * k + which < stereo.size(); ++k)
        samples.push_back(stereo[2 * k + which]);
    return samples;
}

// From the first to the last rising zero crossing, interpolated between samples.
double frequencyOf(const std::vector<std::int16_t> &samples, int rate)
{
    // Negative means that no crossing has been seen yet, since a real position is at least 0.
    double first = -1.0;
    double last = -1.0;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            const double before = samples[i - 1];
            // The straight line between the two samples meets zero here: from -300 at i - 1 to 100
            // at i, that is 300 / 400 = 0.75 of a sample past i - 1.
            const double at = static_cast<double>(i - 1) + -before / (samples[i] - before);
            if (first < 0.0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    // n crossings enclose n - 1 periods. With fewer than two there is no period to measure, and
    // last - first would be 0.
    return crossings > 1 ? (crossings - 1) * rate / (last - first) : 0.0;
}

// The frame at which capture holds the first eight frames of played.
std::size_t findStart(const std::vector<std::int16_t> &capture, const std::vector<std::int16_t> &played)
{
    // Eight stereo frames are 16 samples, so played must hold at least that many.
    const auto head = played.begin() + 16;
    // The search steps through single samples and may match at an odd offset, where left and right
    // would be swapped. Such a match is passed over and the search resumes one sample later.
    for (auto at = capture.begin(); (at = std::search(at, capture.end(), played.begin(), head)) != capture.end(); ++at)
        if ((at - capture.begin()) % 2 == 0)
            return static_cast<std::size_t>(at - capture.begin()) / 2;
    return kNotFound;
}

// Frames from start on that capture and expected agree.
std::size_t framesAlike(const std::vector<std::int16_t> &capture, std::size_t start,
                        const std::vector<std::int16_t> &expected)
{
    const auto from = capture.begin() + static_cast<std::ptrdiff_t>(2 * start);
    // start must lie within capture, or the unsigned subtraction wraps; the tests rule out
    // kNotFound first. Taking the shorter length keeps the comparison inside both buffers.
    const std::size_t length = std::min(expected.size(), capture.size() - 2 * start);
    const auto differ = std::mismatch(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(length), from);
    // Halving rounds down to whole frames: a first difference at sample 8193, the right one of
    // frame 4096, gives 4096 frames alike.
    return static_cast<std::size_t>(differ.first - expected.begin()) / 2;
}

class SigtoneOnTheServer : public FreshSettings {
protected:
    void SetUp() override
    {
        FreshSettings::SetUp();
        m_previousHandler = orux::setMessageHandler([](const QString &message, orux::MessageIcon,
                                                       orux::MessageButtons) {
            // Any message box fails the test; the answer Ok lets the window carry on.
            ADD_FAILURE() << "message box: " << message.toStdString();
            return orux::MessageAnswer::Ok;
        });
        // Record until the server delivers, so nothing played can fall before the start.
        recorder = std::make_unique<orux::audio::Recorder>(orux::audio::defaultBackend(), orux::audio::kDefaultDevice,
                                                           kCd);
        ASSERT_EQ(recorder->error(), orux::audio::AudioError::None);
        ASSERT_TRUE(recorder->waitForSamples(8192, 10s)) << "the monitor delivers nothing";
        frame = std::make_unique<CMainFrame>();
        showActive(*frame);
        // The tests expect 44100 Hz from this entry, the recorder's own rate, so played and
        // recorded samples can be compared one for one.
        control<QComboBox>(*frame, id::kSampleRate)->setCurrentIndex(5);
        // Blocks of 16384 bytes last 4096 / 44100 s, about 93 ms, so the 0.6 s recorded after a
        // change has room for several.
        control<QComboBox>(*frame, id::kBlockLength)->setCurrentIndex(0);
    }

    void TearDown() override
    {
        // The window goes first, while the failing message handler is still installed, so a box
        // shown during its destruction is reported too.
        frame.reset();
        recorder.reset();
        orux::setMessageHandler(m_previousHandler);
        FreshSettings::TearDown();
    }

    // Runs the window's event loop while another seconds are recorded.
    void record(double seconds)
    {
        // The recorder counts samples, not frames, hence the factor 2: one second adds 88200.
        // Truncating before doubling keeps the target at whole frames.
        const std::size_t target = recorder->recorded() + static_cast<std::size_t>(seconds * kCd.rate) * 2;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (recorder->recorded() < target && std::chrono::steady_clock::now() < deadline)
            QTest::qWait(5);
        // A fatal failure only leaves this function, so the tests wrap their calls in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_GE(recorder->recorded(), target) << "the recording stalled";
    }

    // STOP, a little more recording for the tail, and everything recorded.
    std::vector<std::int16_t> stopAndCollect()
    {
        click(*control<QPushButton>(*frame, id::kStop));
        record(0.1);
        return recorder->stop();
    }

    QLineEdit &edit(int number) { return *control<QLineEdit>(*frame, number); }

    std::unique_ptr<orux::audio::Recorder> recorder;
    std::unique_ptr<CMainFrame> frame;

private:
    orux::MessageHandler m_previousHandler;
};

TEST_F(SigtoneOnTheServer, SineHasItsFrequencyAndPeakAndANewFrequencyStartsWithTheNextBlock)
{
    control<QComboBox>(*frame, id::kMode)->setCurrentIndex(1);
    typeInto(edit(id::kFreq), "997", edit(id::kLevel));
    typeInto(edit(id::kLevel), "6", edit(id::kFreq));
    click(*control<QPushButton>(*frame, id::kStart));
    ASSERT_TRUE(frame->form().player().isPlaying());
    ASSERT_NO_FATAL_FAILURE(record(1.0));

    // Every frame made before the change is at 997 Hz, every one after at 1500.
    const double madeBefore = frame->form().player().sampleCounter();
    typeInto(edit(id::kFreq), "1500", edit(id::kLevel));
    // Blocks may be made while the text is typed, so the counter is read on both sides; the change
    // must fall between the two readings.
    const double madeAfter = frame->form().player().sampleCounter();
    ASSERT_NO_FATAL_FAILURE(record(0.6));
    const std::vector<std::int16_t> capture = stopAndCollect();

    ExpectedTone old(44100, ChannelMode::Stereo, 6.0, 2 * kBlockFrames);
    // The unchanged tone is made one block longer than the latest possible change. If it ended
    // sooner, framesAlike would report its end instead of the change.
    while (old.frames() < madeAfter + kBlockFrames)
        old.sine(997.0);
    const std::size_t start = findStart(capture, old.samples());
    ASSERT_NE(start, kNotFound) << "the tone's first frames were not heard";
    const std::size_t change = framesAlike(capture, start, old.samples());
    EXPECT_EQ(change % kBlockFrames, 0u) << "a block changed in the middle";
    EXPECT_GE(static_cast<double>(change), madeBefore);
    EXPECT_LE(static_cast<double>(change), madeAfter);

    ExpectedTone heard(44100, ChannelMode::Stereo, 6.0, 2 * kBlockFrames);
    // change is a multiple of the block length when the check above holds, so this ends exactly on
    // it and the new frequency starts at the same frame as in the recording.
    while (heard.frames() < change)
        heard.sine(997.0);
    // Three blocks are 12288 frames, about 0.28 s, which fits into the 0.6 s recorded after the
    // change.
    for (int i = 0; i < 3; ++i)
        heard.sine(1500.0);
    EXPECT_EQ(framesAlike(capture, start, heard.samples()), heard.frames()) << "a sample was lost or changed";

    const auto before = channel(capture, 0, start, start + change);
    EXPECT_NEAR(frequencyOf(before, 44100), 997.0, 0.1);
    EXPECT_NEAR(*std::max_element(before.begin(), before.end()), sinePeak(6.0), 1.0);
    // The old tone is measured on the left channel and the new one on the right, so both channels
    // are covered.
    const auto after = channel(capture, 1, start + change, start + heard.frames());
    EXPECT_NEAR(frequencyOf(after, 44100), 1500.0, 0.1);
}

// No frequency or level is typed: with an empty store the window is expected to start at 1000 Hz
// and 3 dB.
TEST_F(SigtoneOnTheServer, LeftModeLeavesTheRightChannelSilent)
{
    control<QComboBox>(*frame, id::kMode)->setCurrentIndex(2);
    click(*control<QPushButton>(*frame, id::kStart));
    ASSERT_TRUE(frame->form().player().isPlaying());
    ASSERT_NO_FATAL_FAILURE(record(0.5));
    const std::vector<std::int16_t> capture = stopAndCollect();

    ExpectedTone played(44100, ChannelMode::Left, 3.0, 2 * kBlockFrames);
    // Whole blocks are added until half a second is covered: 22050 frames take six blocks, 24576
    // frames.
    while (played.frames() < kCd.rate / 2)
        played.sine(1000.0);
    const std::size_t start = findStart(capture, played.samples());
    ASSERT_NE(start, kNotFound) << "the tone's first frames were not heard";
    const std::size_t heard = framesAlike(capture, start, played.samples());
    // 0.4 s, or 17640 frames, must match out of the 0.5 s recorded; the rest allows for the delay
    // before the tone is heard.
    EXPECT_GE(heard, kCd.rate * 4 / 10) << "a sample was lost or changed";

    const auto left = channel(capture, 0, start, start + heard);
    EXPECT_NEAR(*std::max_element(left.begin(), left.end()), sinePeak(3.0), 1.0);
    EXPECT_NEAR(frequencyOf(left, 44100), 1000.0, 0.1);
    // Silence is checked over the whole recording, including the parts before the tone starts and
    // after it was compared.
    const auto right = channel(capture, 1, 0, capture.size() / 2);
    EXPECT_TRUE(std::all_of(right.begin(), right.end(), [](std::int16_t s) { return s == 0; }));
}

} // namespace
} // namespace sigtone
