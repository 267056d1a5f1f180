// The monitor's frame, made by the template the launcher opens, recording
// the private sound server's null-sink monitor while a minute of tone is
// played into the sink: the pitch readout and the level bar match the tone,
// a window thread blocked for a second loses no sample, and the WAV file
// saved with Ctrl+S holds every played sample once.
#include "MessageBox.h"
#include "OscViewFixture.h"
#include "EventLog.h"
#include "osc/CSDKMainFrame.h"
#include "osc/COruxOscView.h"
#include "osc/OscDocTemplate.h"
#include "osc/WavChooser.h"
#include "platform/audio/DefaultBackend.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

namespace osc {
namespace {

using namespace std::chrono_literals;
using orux::audio::AudioBlock;
using orux::audio::AudioError;
using orux::audio::AudioEvent;

constexpr double kPeak = 16384.0; // -6.02 dBFS
constexpr std::size_t kPlayedFrames = 44100 * 60;

// Channel 1 a 1000 Hz sine, channel 2 seeded noise, so that any gap shows.
std::vector<std::int16_t> tone()
{
    std::mt19937 noise(17);
    std::uniform_int_distribution<int> spread(-2000, 2000);
    std::vector<std::int16_t> samples(2 * kPlayedFrames);
    for (std::size_t k = 0; k < kPlayedFrames; ++k) {
        samples[2 * k] = static_cast<std::int16_t>(std::lround(kPeak * std::sin(2.0 * M_PI * 1000.0 * k / 44100.0)));
        samples[2 * k + 1] = static_cast<std::int16_t>(spread(noise));
    }
    return samples;
}

// Runs the event loop until done() or the timeout.
template <typename Done>
bool pumpUntil(Done done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done() && std::chrono::steady_clock::now() < deadline)
        QTest::qWait(5);
    return done();
}

TEST(CaptureLoopback, ToneReadsItsPitchAndLevelAndABlockedWindowThreadLosesNothing)
{
    const orux::MessageHandler previous = orux::setMessageHandler([](const QString &text, orux::MessageIcon,
                                                                     orux::MessageButtons) {
        ADD_FAILURE() << "message box: " << text.toStdString();
        return orux::MessageAnswer::Ok;
    });
    OscDocTemplate docTemplate;
    const std::unique_ptr<QMainWindow> frame(docTemplate.openNewDocument());
    ASSERT_NE(frame, nullptr);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->resize(1280, 800);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    COruxOscView &view = *static_cast<CSDKMainFrame *>(frame.get())->view();
    QTest::keyClick(frame->windowHandle(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(view.engine().state(), CaptureState::Recording);
    ASSERT_TRUE(pumpUntil([&] { return view.recordStore().size() > 2 * view.engine().bufferBytes(); }, 10s))
        << "the monitor source delivers nothing";

    std::vector<std::int16_t> played = tone();
    orux::audio::EventLog played_log;
    std::unique_ptr<orux::audio::AudioOutput> output;
    ASSERT_EQ(orux::audio::defaultBackend().openOutput(orux::audio::kDefaultDevice, {44100, 2, 16}, played_log,
                                                       output),
              AudioError::None);
    AudioBlock block;
    block.data = reinterpret_cast<std::byte *>(played.data());
    block.length = static_cast<std::uint32_t>(played.size() * 2);
    ASSERT_EQ(output->queue(block), AudioError::None);

    QTest::qWait(1200);
    EXPECT_NEAR(view.pitch(), 1000.0, 0.5);
    EXPECT_NEAR(view.maximumLevel(0), 20.0 * std::log10(kPeak / 32768.0), 0.1);

    std::this_thread::sleep_for(1s); // the window thread is busy; the device layer keeps what arrives
    ASSERT_TRUE(pumpUntil([&] { return played_log.count(AudioEvent::BlockDone) == 1; }, 75s));
    QTest::qWait(300);
    EXPECT_EQ(view.engine().lostFrames(), 0u);
    output->close();
    QTest::keyClick(frame->windowHandle(), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(view.engine().state(), CaptureState::Idle);

    // Ctrl+S saves a WAV file that sox reads; the samples follow its 44-byte header.
    const std::string path = std::string(std::getenv("TMPDIR")) + "/loopback.wav";
    const osc::WavChooser chooser = osc::setWavChooser([&](const QString &) { return QString::fromStdString(path); });
    const std::uint64_t recorded = view.recordStore().size();
    QTest::keyClick(frame->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    osc::setWavChooser(chooser);
    orux::setMessageHandler(previous);
    EXPECT_EQ(view.recordStore().size(), 0u);
    ASSERT_EQ(std::system(("sox '" + path + "' -n stat 2>/dev/null").c_str()), 0) << "sox cannot read " << path;
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> file{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(file.size(), recorded + 44);
    std::vector<std::int16_t> capture(recorded / 2);
    std::memcpy(capture.data(), file.data() + 44, capture.size() * 2);
    auto at = capture.begin();
    while ((at = std::search(at, capture.end(), played.begin(), played.begin() + 16)) != capture.end() &&
           (at - capture.begin()) % 2 != 0)
        ++at;
    ASSERT_NE(at, capture.end()) << "the tone's first frames were not recorded";
    const auto available = std::min<std::ptrdiff_t>(capture.end() - at, static_cast<std::ptrdiff_t>(played.size()));
    EXPECT_EQ(available, static_cast<std::ptrdiff_t>(played.size())) << "the recording ends early";
    const auto differ = std::mismatch(played.begin(), played.begin() + available, at);
    EXPECT_EQ(differ.first - played.begin(), available) << "a sample was lost or changed at frame "
                                                         << (differ.first - played.begin()) / 2;
}

} // namespace
} // namespace osc
