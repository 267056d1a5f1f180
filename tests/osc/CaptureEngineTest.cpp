// The capture engine in the view on the simulated input: device list,
// channel check, open errors, the state table and the buffers' contents.
#include "OscViewFixture.h"

#include "osc/CaptureEngine.h"
#include "platform/audio/AudioError.h"
#include "resources/audio/AudioTexts.h"

#include <QCoreApplication>

#include <cmath>
#include <cstring>

namespace osc {
namespace {

using orux::audio::AudioDeviceInfo;
using orux::audio::AudioDirection;
using orux::audio::AudioError;

// The default device appears twice: as entry 0 and again at its own place. Entry i therefore
// stands for DeviceID i - 1, and the list is never empty, since without devices it holds one text
// entry.
TEST(CaptureDeviceList, DefaultFirstThenEveryDeviceOrTheNoDriverEntry)
{
    orux::audio::SimBackend backend;
    backend.setDevices(AudioDirection::Input, {});
    EXPECT_EQ(CaptureEngine::inputDeviceList(backend), (std::vector<std::string>{"no device driver installed"}));
    backend.setDevices(AudioDirection::Input, {{"Line in", 2, false}, {"Microphone", 1, true}});
    EXPECT_EQ(CaptureEngine::inputDeviceList(backend),
              (std::vector<std::string>{"Microphone", "Line in", "Microphone"}))
        << "entry 0 is DeviceID -1, the default input";
}

class CaptureEngineTest : public OscViewFixture {};

// Nch is set after the view exists, so the check has to happen on each start. Two channels are too
// many for the mono device and zero too few; both give the same message and leave the engine
// closed.
TEST_F(CaptureEngineTest, ChannelCountsTheDeviceLacksAreRefused)
{
    backend.setDevices(AudioDirection::Input, {{"Mono", 1, true}});
    makeView();
    for (int nch : {2, 0}) {
        messages.clear();
        view->params().Nch = nch;
        EXPECT_FALSE(view->startMonitoring());
        EXPECT_EQ(messages, QStringList{"This Sound Device supports only 1 channels!"}) << nch;
        EXPECT_EQ(view->engine().state(), CaptureState::Idle);
        EXPECT_FALSE(view->engine().isOpen());
    }
}

// Each failure must give exactly one message, the same for Start and Record, and leave the engine
// idle.
TEST_F(CaptureEngineTest, StartAndRecordSayWhyNothingStarts)
{
    const struct {
        const char *why;
        AudioError server;
        AudioError open;
        const char *text;
    } cases[] = {
        {"no server", AudioError::NoServer, AudioError::None, audio_text::kNoServer},
        {"a stalled server", AudioError::NoAnswer, AudioError::None, audio_text::kNoAnswer},
        {"a device the server will not open", AudioError::None, AudioError::DeviceFailed, audio_text::kDeviceFailed},
    };
    makeView();
    for (const auto &row : cases) {
        // Both errors are set for each row, None included, so that the failure of the row before
        // does not carry over.
        backend.setServerError(row.server);
        backend.setOpenError(row.open);
        for (const bool record : {false, true}) {
            messages.clear();
            EXPECT_FALSE(record ? view->startRecording() : view->startMonitoring()) << row.why;
            EXPECT_EQ(messages, QStringList{row.text}) << row.why << (record ? ", Record" : ", Start");
            EXPECT_EQ(view->engine().state(), CaptureState::Idle) << row.why;
        }
    }
}

// The signal numbers the interleaved samples: frame 3, channel 1 gives 7, which is sample 7 of the
// recording. A lost, repeated or swapped sample would break the match at that index.
TEST_F(CaptureEngineTest, ADeviceFailingMidRecordingStopsCaptureKeepsTheTakeAndSaysSo)
{
    backend.setSignal(pcm16([](std::uint64_t frame, int c) { return static_cast<std::int16_t>(frame * 2 + c); }));
    makeView();
    view->params().Lfft = 1024;
    int stateChanges = 0;
    view->setStateListener([&] { ++stateChanges; });
    ASSERT_TRUE(view->startRecording());
    runBuffer(100);
    backend.advance(300); // part of the second buffer, then the server dies
    backend.failInputs();
    deliverNotices();
    QCoreApplication::processEvents();

    EXPECT_EQ(view->engine().state(), CaptureState::Idle);
    EXPECT_FALSE(view->engine().isOpen());
    EXPECT_GT(stateChanges, 1) << "the frame hears of the stop";
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(audio_text::kDisconnected)) << messages[0].toStdString();
    // A frame is two 16-bit samples, or 4 bytes: 1024 + 300 frames make 5296 bytes, so the
    // unfinished second buffer has to be stored as well.
    ASSERT_EQ(view->recordStore().size(), (1024u + 300u) * 4u) << "every recorded frame is kept";
    const std::vector<std::byte> recorded = storedBytes(view->recordStore());
    std::vector<std::int16_t> samples(recorded.size() / 2);
    std::memcpy(samples.data(), recorded.data(), recorded.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], static_cast<std::int16_t>(i)) << "sample " << i;

    // Monitoring draws but does not record, so the size of the kept take must not change.
    EXPECT_TRUE(view->startMonitoring()) << "the server is back: Start works again";
    EXPECT_EQ(view->engine().state(), CaptureState::Monitoring);
    EXPECT_EQ(view->recordStore().size(), (1024u + 300u) * 4u);
}

// Walks from Idle through Monitoring, Recording and Unflagged back to Idle. Record follows Start
// without a stop in between, and Unflagged is the state after Rewind, in which capture goes on but
// nothing is stored.
TEST_F(CaptureEngineTest, StatesFromStartRecordRewindAndStop)
{
    backend.setSignal(pcm16([](std::uint64_t frame, int) { return static_cast<std::int16_t>(frame % 200 * 100); }));
    makeView();
    EXPECT_EQ(view->engine().state(), CaptureState::Idle) << "the view does not start by itself";
    ASSERT_TRUE(view->startMonitoring());
    EXPECT_EQ(view->engine().state(), CaptureState::Monitoring);
    runBuffer(100);
    EXPECT_EQ(view->recordStore().size(), 0u);

    ASSERT_TRUE(view->startRecording());
    EXPECT_EQ(view->engine().state(), CaptureState::Recording);
    runBuffer(200);
    EXPECT_EQ(view->recordStore().size(), view->engine().bufferBytes());

    // The answer is laid ready beforehand, because rewind() asks its question before it returns.
    answers = {orux::MessageAnswer::No}; // the take is not wanted
    view->rewind();
    EXPECT_EQ(view->engine().state(), CaptureState::Unflagged);
    // copy() makes a deep copy, so later drawing into the view's image cannot change the picture
    // kept for comparison.
    const QImage before = view->image().copy();
    runBuffer(300);
    EXPECT_NE(view->image(), before) << "capture and drawing go on after Rewind";
    EXPECT_EQ(view->recordStore().size(), 0u) << "Rewind empties the recording and nothing more is recorded";

    view->stop();
    EXPECT_EQ(view->engine().state(), CaptureState::Idle);
    EXPECT_FALSE(view->engine().isOpen());
    const QImage stopped = view->image().copy();
    deliverNotices(); // the buffers the reset handed back cannot be queued: nothing drawn
    EXPECT_EQ(view->engine().bufferDone(-1), 0);
    EXPECT_EQ(view->image(), stopped);
}

// A buffer holds Pictures times Lfft frames, here 3 × 4096 = 12288 frames or 49152 bytes. All of
// it is recorded, but the level comes from the first 4096 frames.
TEST_F(CaptureEngineTest, ThreePicturesAreAllRecordedButOnlyTheFirstLfftFramesAnalysed)
{
    // Within each buffer of 3 × 4096 frames: a quiet first block, then full scale.
    backend.setSignal(pcm16([](std::uint64_t frame, int) {
        return static_cast<std::int16_t>(frame % (3 * 4096) < 4096 ? 1000 : -32768);
    }));
    makeView();
    view->params().Pictures = 3;
    ASSERT_TRUE(view->startRecording());
    EXPECT_EQ(view->engine().bufferBytes(), 3u * 4096u * 4u);
    runBuffer(0);
    runBuffer(100);
    EXPECT_EQ(view->recordStore().size(), 2u * 3u * 4096u * 4u);
    std::int16_t last = 0;
    // The final two bytes are channel 2 of the last frame, which lies in the third, full-scale
    // block.
    ASSERT_TRUE(view->recordStore().read(view->recordStore().size() - 2, reinterpret_cast<std::byte *>(&last), 2));
    EXPECT_EQ(last, -32768) << "the skipped blocks are recorded";
    // The quiet block peaks at 1000 of 32768, about -30.3 dB. Had the later blocks been analysed,
    // the level would be 0 dB and the clip lamp checked below would be red.
    EXPECT_NEAR(view->maximumLevel(0), 20.0 * std::log10(1000.0 / 32768.0), 1e-3) << "and not analysed";
    EXPECT_NE(pixelAtCentre(view->panels().clipL), qRgb(255, 0, 0));
}

// Arriving frames first fill the buffers queued at the device and then a backlog of four seconds;
// only what exceeds both is lost and counted.
TEST_F(CaptureEngineTest, ASlowWindowThreadLosesNothingUntilTheBacklogOverflows)
{
    backend.setSignal(pcm16([](std::uint64_t frame, int c) { return static_cast<std::int16_t>(frame * 2 + c); }));
    makeView();
    view->params().Lfft = 1024;
    ASSERT_TRUE(view->startRecording());
    // Ten buffers arrive while the window thread is busy, then it catches up.
    backend.advance(10 * 1024);
    // Nothing was handled during the advance, so all ten buffers must come out here, complete and
    // in order.
    deliverNotices();
    EXPECT_EQ(view->engine().lostFrames(), 0u);
    ASSERT_EQ(view->recordStore().size(), 10u * 1024u * 4u);
    const std::vector<std::byte> recorded = storedBytes(view->recordStore());
    std::vector<std::int16_t> samples(recorded.size() / 2);
    std::memcpy(samples.data(), recorded.data(), recorded.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], static_cast<std::int16_t>(i)) << "sample " << i;

    // Five seconds without the window thread: one second more than the backlog holds.
    const QImage before = view->image().copy();
    // 220500 frames arrive. The backlog takes 4 × 44100 = 176400 and the two queued buffers 2048,
    // which leaves 42052 lost.
    backend.advance(5 * 44100);
    EXPECT_EQ(view->engine().lostFrames(), 44100u - 2u * 1024u) << "the two queued buffers took their share";
    deliverNotices();
    // An overflow does not end capture: what was kept is still drawn.
    EXPECT_NE(view->image(), before);
}

} // namespace
} // namespace osc
