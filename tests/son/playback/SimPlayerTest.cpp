// The block player on the simulated device: what it hands the device, in
// which blocks, the play positions it posts and how playbacks end.
#include "SimPlayerFixture.h"
#include "resources/audio/AudioTexts.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>

using namespace orux::audio;
using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t kSecond = 44100; // frames of one second at the test rate

std::vector<int> repeated(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> codes;
    for (const auto &[code, count] : runs)
        codes.insert(codes.end(), static_cast<std::size_t>(count), code);
    return codes;
}

std::size_t indexOf(const PlayMessages &log, PlayCode code, const PlayWindow *window)
{
    const auto found = std::find_if(log.begin(), log.end(), [&](const PlayMessage &message) {
        return message.code == code && message.window == window;
    });
    return static_cast<std::size_t>(found - log.begin());
}

using PlayerTest = SimPlayerFixture;

TEST_F(PlayerTest, OneSecondPlaysInElevenFillingsAndEndsByItself)
{
    const PlayTestSound sound(noise16(2 * kSecond, 2, 1), kSecond, 2, 2);
    ASSERT_EQ(player->play(sound.record(), 0, kSecond, &window, nullptr, false), 1);
    // The whole ring at a time: several blocks finish before the worker wakes.
    ASSERT_TRUE(playToEnd(nullptr, 4 * 4096));

    std::vector<std::uint32_t> fillings(10, 16384);
    fillings.push_back(12560);
    EXPECT_EQ(backend.queuedLengths(), fillings);
    EXPECT_EQ(played(), sound.region(0, kSecond));
    EXPECT_FALSE(backend.openFormat(AudioDirection::Output)) << "the device is still open";
    // Start, four blocks handed over and once more, eleven blocks done, closed.
    EXPECT_EQ(codesOf(log), repeated({{1, 1}, {9, 5}, {2, 11}, {3, 1}}));
    EXPECT_TRUE(std::all_of(log.begin(), log.end(), [&](const PlayMessage &m) {
        return m.position.file == sound.record().fd;
    }));
    EXPECT_TRUE(std::is_sorted(log.begin(), log.end(), [](const PlayMessage &a, const PlayMessage &b) {
        return a.position.time < b.position.time;
    }));
    EXPECT_DOUBLE_EQ(log.back().position.time, 1.0);
}

// A loop plays its region over and over, nothing beyond it, in blocks that
// tile it as far as whole frames allow.
struct LoopCase {
    const char *name;
    int bps; // stereo
    std::vector<std::uint32_t> blocks; // the lengths of one round
};

class PlayerLoops : public SimPlayerFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(PlayerLoops, StartOverAtTheRegionsEnd)
{
    const LoopCase &c = GetParam();
    // Two seconds of stereo samples of bps bytes.
    const PlayTestSound sound(noise16(kSecond * static_cast<std::size_t>(c.bps), 2, 2), kSecond, 2, c.bps);
    ASSERT_EQ(player->play(sound.record(), 0, kSecond, &window, nullptr, true), 1);
    const std::vector<std::uint8_t> region = sound.region(0, kSecond);
    ASSERT_TRUE(playBytes(region.size() * 5 / 2));
    player->stop();
    QCoreApplication::sendPostedEvents();

    const std::vector<std::uint32_t> lengths = backend.queuedLengths();
    EXPECT_GE(lengths.size(), 2 * c.blocks.size());
    for (std::size_t i = 0; i < lengths.size(); ++i)
        ASSERT_EQ(lengths[i], c.blocks[i % c.blocks.size()]) << "block " << i;
    const std::vector<std::uint8_t> heard = played();
    std::size_t differs = heard.size();
    for (std::size_t i = 0; i < heard.size() && differs == heard.size(); ++i)
        if (heard[i] != region[i % region.size()])
            differs = i;
    EXPECT_EQ(differs, heard.size()) << "byte " << differs << " is not the region's";
    EXPECT_TRUE(std::all_of(log.begin(), log.end(), [](const PlayMessage &m) {
        return m.position.time >= 0.0 && m.position.time <= 1.0;
    })) << "the play time must fold back into the region";
    EXPECT_EQ(codesOf(log).back(), 3);
}

std::vector<std::uint32_t> round(std::uint32_t length, std::size_t count, std::uint32_t rest = 0)
{
    std::vector<std::uint32_t> lengths(count, length);
    if (rest)
        lengths.push_back(rest);
    return lengths;
}

INSTANTIATE_TEST_SUITE_P(
    Regions, PlayerLoops,
    ::testing::Values(
        // r = 176400, k = 10: back to the start after every tenth block.
        LoopCase{"Stereo16", 2, round(17640, 10)},
        // r = 264600, k = 16 blocks of 16536 bytes leave 24 bytes to play.
        LoopCase{"Stereo24", 3, round(16536, 16, 24)}),
    [](const ::testing::TestParamInfo<LoopCase> &info) { return info.param.name; });

TEST_F(PlayerTest, HalfRatePlaysAt22050AndTheTimeRunsInPlayingTime)
{
    changeSettings([](SfPlaySettings &s) { s.PlayRatio = 50; });
    const PlayTestSound sound(noise16(2 * kSecond, 2, 3), kSecond, 2, 2);
    ASSERT_EQ(player->play(sound.record(), 4410, 4410 + kSecond, &window, nullptr, false), 1);
    ASSERT_EQ(backend.openFormat(AudioDirection::Output)->rate, 22050u);

    ASSERT_TRUE(backend.waitForQueued(AudioDirection::Output, 4, 10s));
    backend.advance(4096);
    ASSERT_TRUE(deliverUntil([&] { return received(log, PlayCode::BlockDone); }, 10s));
    const auto done = std::find_if(log.begin(), log.end(), [](const PlayMessage &m) {
        return m.code == PlayCode::BlockDone;
    });
    EXPECT_DOUBLE_EQ(done->position.time, 0.1 + 4096.0 / 22050);

    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(played(), sound.region(4410, 4410 + kSecond));
    EXPECT_DOUBLE_EQ(log.back().position.time, 0.1 + 2.0) << "one second of sound plays for two";
}

TEST_F(PlayerTest, SecondRequestStopsTheFirstCompletelyThenStarts)
{
    const PlayTestSound sound(noise16(2 * kSecond, 2, 4), kSecond, 2, 2);
    PlayWindow first(log);
    PlayWindow second(log);
    ASSERT_EQ(player->play(sound.record(), 0, kSecond, &first, nullptr, true), 1);
    ASSERT_TRUE(backend.waitForQueued(AudioDirection::Output, 1, 10s));
    backend.advance(5000);
    ASSERT_TRUE(deliverUntil([&] { return received(log, PlayCode::BlockDone, &first); }, 10s));

    ASSERT_EQ(player->play(sound.record(), 0, 4410, &second, nullptr, false), 1);
    ASSERT_TRUE(playToEnd(&second));

    const std::vector<int> firstCodes = codesOf(log, &first);
    EXPECT_EQ(std::count(firstCodes.begin(), firstCodes.end(), 5), 1);
    EXPECT_EQ(firstCodes.back(), 3);
    EXPECT_LT(indexOf(log, PlayCode::Request, &first), indexOf(log, PlayCode::Closed, &first));
    EXPECT_LT(indexOf(log, PlayCode::Closed, &first), indexOf(log, PlayCode::Started, &second))
        << "the first playback must be over before the second starts";
    // 17640 bytes: one full block and the last of 1256.
    EXPECT_EQ(codesOf(log, &second), repeated({{1, 1}, {9, 3}, {2, 2}, {3, 1}}));
    EXPECT_EQ(backend.outputOpenings(), 2);
}

TEST_F(PlayerTest, AWindowClosedSinceItsPlaybackHearsNothingMore)
{
    const PlayTestSound sound(noise16(kSecond, 2, 8), kSecond, 2, 2);
    auto gone = std::make_unique<PlayWindow>(log);
    ASSERT_EQ(player->play(sound.record(), 0, 4410, gone.get(), nullptr, false), 1);
    ASSERT_TRUE(playToEnd());
    gone.reset();
    log.clear();

    ASSERT_EQ(player->play(sound.record(), 0, 4410, &window, nullptr, false), 1);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(codesOf(log), repeated({{1, 1}, {9, 3}, {2, 2}, {3, 1}}));
}

TEST_F(PlayerTest, PlaybackRateIsTheTruncatedExactPerCentage)
{
    const PlayTestSound sound(noise16(100, 2, 9), kSecond, 2, 2);
    for (const auto &[ratio, rate] : {std::pair{29, 12789u}, std::pair{57, 25137u}, std::pair{200, 88200u}}) {
        changeSettings([ratio = ratio](SfPlaySettings &s) { s.PlayRatio = ratio; });
        ASSERT_EQ(player->play(sound.record(), 0, 100, &window, nullptr, false), 1);
        EXPECT_EQ(backend.openFormat(AudioDirection::Output)->rate, rate) << ratio << " %";
        player->stop();
    }
}

// Three 8-bit channels widened: half a block is not always whole frames, and
// the file ends in a torn frame before the region does.
TEST_F(PlayerTest, WidenedOddFramesStayWholeAndTheFilesEndEndsThePlayback)
{
    backend.setDevices(AudioDirection::Output, {{"Six channels", 6, true}});
    changeSettings([](SfPlaySettings &s) { s.EightBitSigned = 1; });
    std::vector<std::uint8_t> stored(3 * 10000 + 2);
    for (std::size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<std::uint8_t>(i * 7);
    const PlayTestSound sound(stored, 8000, 3, 1);
    ASSERT_EQ(player->play(sound.record(), 0, 12000, &window, nullptr, false), 1);
    ASSERT_TRUE(playToEnd());

    std::vector<std::uint8_t> expected;
    for (std::size_t i = 0; i < 3 * 10000; ++i) {
        expected.push_back(0);
        expected.push_back(static_cast<std::uint8_t>(stored[i] ^ 0x80));
    }
    EXPECT_EQ(played(), expected);
    const std::vector<std::uint32_t> lengths = backend.queuedLengths();
    EXPECT_TRUE(std::all_of(lengths.begin(), lengths.end(), [](std::uint32_t n) { return n % 6 == 0; }));
    EXPECT_EQ(lengths.back(), 0u) << "the read that finds nothing hands over an empty last block";
}

TEST_F(PlayerTest, StopEndsAPlaybackAndReturnsAtOnceWhenNothingPlays)
{
    player->stop();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(log.empty());

    changeSettings([](SfPlaySettings &s) { s.DisplayRefresh = 1; });
    const PlayTestSound sound(noise16(kSecond, 2, 5), kSecond, 2, 2);
    ASSERT_EQ(player->play(sound.record(), 22050, kSecond, &window, &window, false), 1);
    // Without a device clock the refresh reports the region's start.
    ASSERT_TRUE(deliverUntil([&] { return received(log, PlayCode::Refresh); }, 10s));
    EXPECT_DOUBLE_EQ(log.back().position.time, 0.5);

    player->stop();
    EXPECT_FALSE(backend.openFormat(AudioDirection::Output));
    QCoreApplication::sendPostedEvents();
    const std::vector<int> codes = codesOf(log);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 3), 2) << "both windows hear of the end";
    const std::size_t messages = log.size();
    player->stop();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log.size(), messages);

    // A stop that may reach the worker before it has started the ring.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(player->play(sound.record(), 0, kSecond, &window, nullptr, false), 1);
        player->stop();
        ASSERT_FALSE(backend.openFormat(AudioDirection::Output));
    }
}

TEST_F(PlayerTest, LoopingRegionShorterThan512BytesPlaysNothing)
{
    const PlayTestSound sound(noise16(1000, 2, 6), kSecond, 2, 2);
    ASSERT_EQ(player->play(sound.record(), 0, 127, &window, nullptr, true), 1); // 508 bytes
    player->stop();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(backend.queuedLengths().empty());
    EXPECT_FALSE(backend.openFormat(AudioDirection::Output)) << "the device is still open";
}

// Samples the device cannot take as stored are converted on the way.
struct FormatCase {
    const char *name;
    std::vector<std::uint8_t> stored; // mono
    int bps;
    std::uint32_t fmt;
    int eightBitSigned;
    int deviceBits;
    std::vector<std::uint8_t> device; // little-endian
};

class PlayerFormats : public SimPlayerFixture, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(PlayerFormats, PlaysWhatTheDeviceTakes)
{
    const FormatCase &c = GetParam();
    changeSettings([&](SfPlaySettings &s) { s.EightBitSigned = c.eightBitSigned; });
    const PlayTestSound sound(c.stored, 8000, 1, c.bps, c.fmt);
    const auto frames = static_cast<std::uint32_t>(c.stored.size() / static_cast<std::size_t>(c.bps));
    ASSERT_EQ(player->play(sound.record(), 0, frames, &window, nullptr, false), 1);
    ASSERT_EQ(backend.openFormat(AudioDirection::Output)->bitsPerSample, c.deviceBits);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(played(), c.device);
}

constexpr std::uint32_t kWave = SF_PCM | SF_WAVE;
constexpr std::uint32_t kAiff = SF_PCM | SF_SWAP;

INSTANTIATE_TEST_SUITE_P(
    Samples, PlayerFormats,
    ::testing::Values(
        // Offset binary 128 is silence: (b - 128) * 256.
        FormatCase{"Wave8To16", {128, 255, 0, 1}, 1, kWave, 1, 16, {0, 0, 0, 0x7f, 0, 0x80, 0, 0x81}},
        FormatCase{"Wave8", {128, 255, 0}, 1, kWave, 0, 8, {128, 255, 0}},
        // Two's complement 8-bit of AIFF and AU: 0 is silence.
        FormatCase{"Signed8To16", {0, 0x7f, 0x80}, 1, kAiff | SF_SIGNED8, 1, 16, {0, 0, 0, 0x7f, 0, 0x80}},
        FormatCase{"Signed8", {0, 0x7f, 0x80, 0xff}, 1, kAiff | SF_SIGNED8, 0, 8, {0x80, 0xff, 0, 0x7f}},
        FormatCase{"Aiff16", {0x12, 0x34, 0x80, 0x01}, 2, kAiff, 0, 16, {0x34, 0x12, 0x01, 0x80}},
        FormatCase{"Aiff24", {0x12, 0x34, 0x56}, 3, kAiff, 0, 24, {0x56, 0x34, 0x12}},
        FormatCase{"Wave32", {1, 2, 3, 4}, 4, kWave, 1, 32, {1, 2, 3, 4}},
        // Floats scaled by 2^31: 0.5, -1, and 1 clipped to the largest integer.
        FormatCase{"WaveFloat",
                   {0, 0, 0, 0x3f, 0, 0, 0x80, 0xbf, 0, 0, 0x80, 0x3f},
                   4,
                   kWave | SF_FLOAT,
                   0,
                   32,
                   {0, 0, 0, 0x40, 0, 0, 0, 0x80, 0xff, 0xff, 0xff, 0x7f}}),
    [](const ::testing::TestParamInfo<FormatCase> &info) { return info.param.name; });

// 16-bit little-endian samples.
std::vector<std::uint8_t> le16(std::initializer_list<int> samples)
{
    std::vector<std::uint8_t> bytes;
    for (const int sample : samples) {
        bytes.push_back(static_cast<std::uint8_t>(sample));
        bytes.push_back(static_cast<std::uint8_t>(sample >> 8));
    }
    return bytes;
}

std::vector<std::uint8_t> times(const std::vector<std::uint8_t> &bytes, std::size_t count)
{
    std::vector<std::uint8_t> repeated;
    for (std::size_t i = 0; i < count; ++i)
        repeated.insert(repeated.end(), bytes.begin(), bytes.end());
    return repeated;
}

// A file with more channels than the device plays all the same: a view's
// channel on every device channel, a request of the whole file (head bar,
// project tree) as the mean of all channels rounded to the nearest value,
// which cannot clip. Where the device has room, every channel plays as stored.
struct ChannelCase {
    const char *name;
    int deviceChannels; // as the device list tells
    int fileChannels;
    int bps;
    int eightBitSigned;
    std::vector<std::uint8_t> stored;
    int channel;      // of the request: a view's, or kAllChannels
    int openChannels; // the device is opened with
    std::vector<std::uint8_t> device;
};

class PlayerChannels : public SimPlayerFixture, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(PlayerChannels, PlayWhatTheDeviceHasRoomFor)
{
    const ChannelCase &c = GetParam();
    backend.setDevices(AudioDirection::Output, {{"Speakers", c.deviceChannels, true}});
    changeSettings([&](SfPlaySettings &s) { s.EightBitSigned = c.eightBitSigned; });
    const PlayTestSound sound(c.stored, 8000, c.fileChannels, c.bps);
    const auto frames = static_cast<std::uint32_t>(c.stored.size() / static_cast<std::size_t>(c.fileChannels * c.bps));
    ASSERT_EQ(player->play(sound.record(), 0, frames, &window, nullptr, false, c.channel), 1);
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(backend.openFormat(AudioDirection::Output)->channels, c.openChannels);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(played(), c.device);
}

// Frames of six channels: all at the top, a mean of exactly +1/2, all at the
// bottom, exactly -1/2, and 7/6.
const std::vector<std::uint8_t> kSix = le16({32767, 32767, 32767, 32767, 32767, 32767, 1, 2, 0, 0, 0, 0,
                                            -32768, -32768, -32768, -32768, -32768, -32768, -1, -2, 0, 0, 0, 0,
                                            100, -100, 7, 0, 0, 0});
// Offset binary 8-bit frames of three channels: 127, 127, -128 (mean 42),
// 0, 1, 0 (mean 1/3) and -128 three times.
const std::vector<std::uint8_t> kThree8 = {255, 255, 0, 128, 129, 128, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Devices, PlayerChannels,
    ::testing::Values(
        ChannelCase{"SixOnStereoFromTheHead", 2, 6, 2, 0, kSix, kAllChannels, 2,
                    le16({32767, 32767, 1, 1, -32768, -32768, -1, -1, 1, 1})},
        ChannelCase{"SixOnStereoFromAView", 2, 6, 2, 0, kSix, 1, 2,
                    le16({32767, 32767, 2, 2, -32768, -32768, -2, -2, -100, -100})},
        ChannelCase{"ThreeOnMonoFromTheHead", 1, 3, 2, 0, le16({100, 200, 301, -100, -200, -301, 1, 1, -1}),
                    kAllChannels, 1, le16({200, -200, 0})},
        ChannelCase{"ThreeOnMonoFromAView", 1, 3, 2, 0, le16({100, 200, 301, -100, -200, -301, 1, 1, -1}), 2, 1,
                    le16({301, -301, -1})},
        ChannelCase{"Three8BitOnStereo", 2, 3, 1, 0, kThree8, kAllChannels, 2, {170, 170, 128, 128, 0, 0}},
        // Device frames wider than the stored ones.
        ChannelCase{"Three8BitWidenedOnStereo", 2, 3, 1, 1, kThree8, kAllChannels, 2,
                    {0, 42, 0, 42, 0, 0, 0, 0, 0, 0x80, 0, 0x80}},
        // More channels than any device can be opened with: as many as it can.
        ChannelCase{"FortyOnSixtyFour", 64, 40, 2, 0, times(le16({-1000}), 40), kAllChannels, 32,
                    times(le16({-1000}), 32)},
        ChannelCase{"StereoOnStereoFromAView", 2, 2, 2, 0, le16({1, -2, 3, -4}), 1, 2, le16({1, -2, 3, -4})}),
    [](const ::testing::TestParamInfo<ChannelCase> &info) { return info.param.name; });

// Mixed blocks hold as many whole frames as fit them both stored and
// converted, so a long region plays every frame once. Each frame holds one
// value on all its channels, which is therefore also the mean.
TEST_F(PlayerTest, MixedRegionsPlayEveryFrameOnce)
{
    const struct {
        const char *why;
        int fileChannels;
        int bps;
        int eightBitSigned;
    } cases[] = {{"six 16-bit channels", 6, 2, 0}, {"three 8-bit channels widened", 3, 1, 1}};
    const std::vector<std::uint8_t> values = noise16(20000, 1, 14);
    backend.setDevices(AudioDirection::Output, {{"Stereo", 2, true}});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        changeSettings([&](SfPlaySettings &s) { s.EightBitSigned = c.eightBitSigned; });
        std::vector<std::uint8_t> stored;
        std::vector<std::uint8_t> expected;
        for (std::size_t f = 0; f < values.size() / 2; ++f) {
            const std::uint8_t low = values[2 * f];
            const std::vector<std::uint8_t> sample =
                c.bps == 2 ? std::vector<std::uint8_t>{low, values[2 * f + 1]} : std::vector<std::uint8_t>{low};
            const std::vector<std::uint8_t> frame = times(sample, static_cast<std::size_t>(c.fileChannels));
            stored.insert(stored.end(), frame.begin(), frame.end());
            const std::vector<std::uint8_t> heard =
                times(c.bps == 2 ? sample : std::vector<std::uint8_t>{0, static_cast<std::uint8_t>(low ^ 0x80)}, 2);
            expected.insert(expected.end(), heard.begin(), heard.end());
        }
        const PlayTestSound sound(stored, 8000, c.fileChannels, c.bps);
        const auto before = static_cast<std::ptrdiff_t>(played().size());
        log.clear();
        ASSERT_EQ(player->play(sound.record(), 0, 20000, &window, nullptr, false), 1);
        ASSERT_TRUE(playToEnd(nullptr, 4096));
        const std::vector<std::uint8_t> heard = played();
        EXPECT_EQ(std::vector<std::uint8_t>(heard.begin() + before, heard.end()), expected);
    }
}

// When play refuses, nothing is opened; some refusals say why.
struct RefusalCase {
    const char *name;
    void (*prepare)(SimBackend &, SfPlaySettings &);
    int channels;
    int rate;
    std::uint32_t first;
    std::uint32_t last;
    const char *message; // nullptr: refused silently
};

class PlayerRefusals : public SimPlayerFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PlayerRefusals, RefuseWithTheirMessage)
{
    const RefusalCase &c = GetParam();
    changeSettings([&](SfPlaySettings &s) { c.prepare(backend, s); });
    const PlayTestSound sound(noise16(100, c.channels, 7), c.rate, c.channels, 2);
    EXPECT_EQ(player->play(sound.record(), c.first, c.last, &window, nullptr, false), 0);
    EXPECT_EQ(backend.outputOpenings(), 0);
    if (c.message) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(shown[0].icon, orux::MessageIcon::Information);
    } else {
        EXPECT_TRUE(shown.empty());
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PlayerRefusals,
    ::testing::Values(
        RefusalCase{"NoOutputDevice", [](SimBackend &b, SfPlaySettings &) { b.setDevices(AudioDirection::Output, {}); },
                    2, 44100, 0, 100, nullptr},
        RefusalCase{"UnknownDevice", [](SimBackend &, SfPlaySettings &s) { s.DeviceID = 1; }, 2, 44100, 0, 100,
                    nullptr},
        RefusalCase{"DeviceFails", [](SimBackend &b, SfPlaySettings &) { b.setOpenError(AudioError::DeviceFailed); },
                    2, 44100, 0, 100, audio_text::kDeviceFailed},
        RefusalCase{"RateTooHigh", [](SimBackend &, SfPlaySettings &s) { s.PlayRatio = 200; }, 2, 300000, 0, 100,
                    audio_text::kBadFormat},
        RefusalCase{"RegionBackwards", [](SimBackend &, SfPlaySettings &) {}, 2, 44100, 50, 10, nullptr}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

} // namespace

// Destroying a cursor window while positions stream to it stops the playback
// before its memory goes, whichever slot it holds; no window needs to ask.
TEST_F(PlayerTest, DestroyingATargetWhilePlayingStopsThePlaybackFirst)
{
    changeSettings([](SfPlaySettings &s) { s.DisplayRefresh = 1; });
    const PlayTestSound sound(noise16(kSecond, 2, 10), kSecond, 2, 2);
    enum class Slot { First, Second, Both };
    for (const Slot slot : {Slot::First, Slot::Second, Slot::Both}) {
        SCOPED_TRACE(static_cast<int>(slot));
        log.clear();
        auto doomed = std::make_unique<PlayWindow>(log);
        QObject *first = slot == Slot::Second ? &window : doomed.get();
        QObject *second = slot == Slot::First ? &window : doomed.get();
        ASSERT_EQ(player->play(sound.record(), 0, kSecond, first, second, true), 1);
        ASSERT_TRUE(deliverUntil([&] { return received(log, PlayCode::Refresh, doomed.get()); }, 10s));

        doomed.reset();
        EXPECT_FALSE(backend.openFormat(AudioDirection::Output)) << "the playback goes on";
        // What the worker posted to the window meanwhile went with it.
        QCoreApplication::sendPostedEvents();
        if (slot != Slot::Both) {
            EXPECT_TRUE(received(log, PlayCode::Closed, &window));
        }
    }
}

// Only the current playback's windows stop it.
TEST_F(PlayerTest, AFormerTargetGoneLeavesTheCurrentPlaybackAlone)
{
    changeSettings([](SfPlaySettings &s) { s.DisplayRefresh = 1; });
    const PlayTestSound sound(noise16(kSecond, 2, 11), kSecond, 2, 2);
    auto former = std::make_unique<PlayWindow>(log);
    ASSERT_EQ(player->play(sound.record(), 0, 4410, former.get(), nullptr, false), 1);
    ASSERT_TRUE(playToEnd(former.get()));
    ASSERT_EQ(player->play(sound.record(), 0, kSecond, &window, nullptr, true), 1);
    former.reset();
    EXPECT_TRUE(backend.openFormat(AudioDirection::Output));
    log.clear();
    EXPECT_TRUE(deliverUntil([&] { return received(log, PlayCode::Refresh, &window); }, 10s));
    player->stop();
}
