// The block player through the private sound server: what the null sink's
// monitor hears is the region, sample for sample, and a stop silences it.
#include "CSfPlay.h"
#include "ConfigHome.h"
#include "MessageBox.h"
#include "PlayWindow.h"
#include "PlayTestSound.h"
#include "Recorder.h"
#include "platform/audio/DefaultBackend.h"
#include "resources/audio/AudioTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace orux::audio;
using namespace std::chrono_literals;

namespace {

// The sink's own format, so that nothing is converted on the way.
const PcmFormat kCd{44100, 2, 16};
// The largest size_t, which no index into a capture can reach.
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// Copying avoids reading bytes through a misaligned or differently typed pointer. The values come
// out in host order, which matches the stored samples on a little-endian machine, and an odd last
// byte is dropped.
std::vector<std::int16_t> samplesOf(const std::vector<std::uint8_t> &bytes)
{
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Where the capture holds the first four frames of played, frame-aligned.
std::size_t findHead(const std::vector<std::int16_t> &capture, const std::vector<std::int16_t> &played)
{
    // Four stereo frames make 8 samples, so played must hold at least that many.
    const auto head = played.begin() + 4 * kCd.channels;
    // A match at an odd index would have left and right swapped; the search then goes on one
    // sample later.
    for (auto at = capture.begin(); (at = std::search(at, capture.end(), played.begin(), head)) != capture.end(); ++at)
        if ((at - capture.begin()) % kCd.channels == 0)
            return static_cast<std::size_t>(at - capture.begin());
    return kNotFound;
}

// Frames of played that the capture holds from head on before it departs.
std::size_t framesHeard(const std::vector<std::int16_t> &capture, std::size_t head,
                        const std::vector<std::int16_t> &played)
{
    const auto from = capture.begin() + static_cast<std::ptrdiff_t>(head);
    // Comparing stops at the shorter of the two. head must be a found position: with kNotFound the
    // subtraction would wrap, which is why the tests assert on it first.
    const std::size_t room = std::min(played.size(), capture.size() - head);
    const auto differ = std::mismatch(played.begin(), played.begin() + static_cast<std::ptrdiff_t>(room), from);
    // Rounds down to whole frames: 9 equal samples count as 4 frames, so a frame with one wrong
    // side is not heard.
    return static_cast<std::size_t>(differ.first - played.begin()) / kCd.channels;
}

bool silentFrom(const std::vector<std::int16_t> &capture, std::size_t from)
{
    // A start beyond the capture is moved to its end, and the empty range counts as silent. The
    // result therefore means something only when recording went on past from.
    return std::all_of(capture.begin() + static_cast<std::ptrdiff_t>(std::min(from, capture.size())), capture.end(),
                       [](std::int16_t sample) { return sample == 0; });
}

// Pairs a player with a recorder on the sink's monitor. A test starts recording, plays, delivers
// events until the moment it waits for, records a little longer and then compares the capture with
// the stored samples.
class PulsePlayerTest : public ConfigHome {
protected:
    void SetUp() override
    {
        ConfigHome::SetUp();
        ensureApplication();
        player = std::make_unique<CSfPlay>();
    }

    void TearDown() override
    {
        // The player goes while its settings home, the window and the log still exist.
        player.reset();
        ConfigHome::TearDown();
    }

    // Records the sink's monitor from before anything is played.
    void startRecording()
    {
        // Waiting for the flow before play() matters: samples played earlier would be missing from
        // the capture and findHead() would fail. A failed ASSERT leaves only this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        recorder = std::make_unique<Recorder>(defaultBackend(), kDefaultDevice, kCd);
        ASSERT_EQ(recorder->error(), AudioError::None);
        ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor delivers nothing";
    }

    // Declared before window, which keeps a reference to it.
    PlayMessages log;
    PlayWindow window{log};
    std::unique_ptr<CSfPlay> player;
    std::unique_ptr<Recorder> recorder;
};

TEST_F(PulsePlayerTest, TheMonitorHearsTheRegionSampleForSample)
{
    // The file reaches beyond the region on both sides with samples that are never zero, so
    // playing too much would show.
    const PlayTestSound sound(noise16(3 * kCd.rate, 2, 11), kCd.rate, 2, 2);
    const std::uint32_t first = 10000;
    const std::uint32_t last = first + 40000; // ten blocks: nine of 4096 frames and one of 3136
    ASSERT_NO_FATAL_FAILURE(startRecording());
    ASSERT_EQ(player->play(sound.record(), first, last, &window, nullptr, false), 1);
    ASSERT_TRUE(deliverUntil([&] { return received(log, PlayCode::Closed); }, 20s)) << "the playback does not end";
    // Closed is the player's message, not the monitor's; the extra 0.3 seconds catch sound still
    // on its way and whatever might wrongly follow.
    EXPECT_TRUE(recorder->recordFor(0.3));
    const std::vector<std::int16_t> capture = recorder->stop();

    const std::vector<std::int16_t> played = samplesOf(sound.region(first, last));
    const std::size_t head = findHead(capture, played);
    ASSERT_NE(head, kNotFound) << "the first samples were not heard";
    // A lost or repeated frame shifts all that follows, so the count would stop there, short of
    // 40000.
    EXPECT_EQ(framesHeard(capture, head, played), last - first) << "a sample was lost or repeated";
    EXPECT_TRUE(silentFrom(capture, head + played.size())) << "something followed the region";
}

// Six channels on the stereo sink: both sides hear the mean of the six.
// Each frame's channels lie evenly around one value v, so the mean is v
// exactly and differs from every single channel.
TEST_F(PulsePlayerTest, ASixChannelFileIsHeardAsTheMeanOfItsChannels)
{
    const std::vector<std::int16_t> values = samplesOf(noise16(kCd.rate, 1, 14));
    std::vector<std::uint8_t> stored;
    std::vector<std::int16_t> played;
    for (const std::int16_t sample : values) {
        // Halving leaves room for the offsets: 32767 becomes 16383, and 16389 still fits 16 bits.
        const int v = sample / 2;
        // The offsets add up to 0, so the sum is 6v and the mean needs no rounding. Each sample is
        // stored low byte first.
        for (const int offset : {6, -6, 1, -1, 0, 0})
            for (const int byte : {0, 8})
                stored.push_back(static_cast<std::uint8_t>((v + offset) >> byte));
        played.insert(played.end(), kCd.channels, static_cast<std::int16_t>(v));
    }
    const PlayTestSound sound(stored, kCd.rate, 6, 2);
    ASSERT_NO_FATAL_FAILURE(startRecording());
    ASSERT_EQ(player->play(sound.record(), 0, kCd.rate, &window, nullptr, false), 1);
    ASSERT_TRUE(deliverUntil([&] { return received(log, PlayCode::Closed); }, 20s)) << "the playback does not end";
    EXPECT_TRUE(recorder->recordFor(0.3));
    const std::vector<std::int16_t> capture = recorder->stop();

    const std::size_t head = findHead(capture, played);
    ASSERT_NE(head, kNotFound) << "the mean was not heard";
    EXPECT_EQ(framesHeard(capture, head, played), kCd.rate) << "a frame was lost or repeated";
}

TEST_F(PulsePlayerTest, StopSilencesWithin50Milliseconds)
{
    // The moment of the stop is known only from posted positions, so their spacing limits how
    // exactly it can be judged.
    SfPlaySettings settings = player->settings();
    settings.DisplayRefresh = 5;
    player->setSettings(settings);
    const PlayTestSound sound(noise16(3 * kCd.rate, 2, 12), kCd.rate, 2, 2);
    ASSERT_NO_FATAL_FAILURE(startRecording());
    ASSERT_EQ(player->play(sound.record(), 0, 3 * kCd.rate, &window, nullptr, false), 1);
    // The log is empty until the first message arrives, hence the check before back().
    ASSERT_TRUE(deliverUntil([&] { return !log.empty() && log.back().position.time >= 0.5; }, 20s));
    const double heardAtStop = log.back().position.time;
    player->stop();
    EXPECT_TRUE(recorder->recordFor(0.3));
    const std::vector<std::int16_t> capture = recorder->stop();

    const std::vector<std::int16_t> played = samplesOf(sound.region(0, 3 * kCd.rate));
    const std::size_t head = findHead(capture, played);
    ASSERT_NE(head, kNotFound);
    const std::size_t heard = framesHeard(capture, head, played);
    // The two bounds tie the reported time to the sound: a stop at 0.5 seconds must leave between
    // 22050 and about 24255 frames heard.
    EXPECT_GE(heard, static_cast<std::size_t>(heardAtStop * kCd.rate)) << "the play time ran ahead of the sound";
    EXPECT_LE(heard, static_cast<std::size_t>((heardAtStop + 0.05) * kCd.rate)) << "the sound went on after stop";
    // Silence must begin right where the match ends. As the noise has no zero samples, a single
    // one after the stop, even half a frame, fails the test.
    EXPECT_TRUE(silentFrom(capture, head + heard * kCd.channels));
}

TEST_F(PulsePlayerTest, ADeviceThatCannotOpenShowsTheDeviceLayersText)
{
    std::vector<QString> shown;
    orux::setMessageHandler([&](const QString &text, orux::MessageIcon icon, orux::MessageButtons) {
        EXPECT_EQ(icon, orux::MessageIcon::Information);
        shown.push_back(text);
        return orux::MessageAnswer::Ok;
    });
    // 384 kHz at twice the speed is beyond what the device layer opens.
    const PlayTestSound sound(noise16(1000, 2, 13), 384000, 2, 2);
    SfPlaySettings settings = player->settings();
    // 384000 * 200 / 100 asks for 768000 Hz.
    settings.PlayRatio = 200;
    player->setSettings(settings);
    // EXPECT rather than ASSERT: leaving the test here would keep a handler installed that refers
    // to the local shown.
    EXPECT_EQ(player->play(sound.record(), 0, 1000, &window, nullptr, false), 0);
    orux::setMessageHandler({});
    EXPECT_EQ(shown, std::vector<QString>{QString::fromUtf8(audio_text::kBadFormat)});
}

} // namespace
