/*
 * Plays generated noise through PulseBackend while a Recorder captures the sink's monitor, then
 * compares the two sample by sample. Recording starts before playback, so the capture opens with
 * silence; findHead locates where the noise begins, and everything after is measured from there.
 * The tests cover a complete run, a reset in mid-play and several sample formats; the last of
 * these checks only completion and position, without a capture.
 */
#include "EventLog.h"
#include "Recorder.h"
#include "platform/audio/PulseBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

namespace orux::audio {
namespace {

using namespace std::chrono_literals;

// The private server's sink runs at this format, so nothing is converted on
// the way from our output to its monitor.
const PcmFormat kCd{44100, 2, 16};
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// Odd values only: never silence, so every sample heard shows in the capture.
std::vector<std::int16_t> noise(std::size_t frames, unsigned seed)
{
    // A fixed seed gives the same samples on each run, so a failure can be repeated.
    std::minstd_rand generator(seed);
    std::vector<std::int16_t> samples(frames * kCd.channels);
    for (std::int16_t &sample : samples)
        sample = static_cast<std::int16_t>((generator() & 0xffff) | 1);
    return samples;
}

// Blocks over consecutive pieces of samples, the given numbers of frames long.
std::vector<AudioBlock> blocksOver(std::vector<std::int16_t> &samples, const std::vector<std::size_t> &frames)
{
    std::vector<AudioBlock> blocks(frames.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // start counts samples, not frames or bytes: after two blocks of 4096 stereo frames it
        // stands at 16384. The blocks point into samples, which must therefore outlive them and
        // not be resized.
        blocks[i].data = reinterpret_cast<std::byte *>(samples.data() + start);
        blocks[i].length = static_cast<std::uint32_t>(frames[i] * kCd.bytesPerFrame());
        start += frames[i] * kCd.channels;
    }
    return blocks;
}

// Where the capture holds the first four frames of played, or kNotFound.
std::size_t findHead(const std::vector<std::int16_t> &capture, const std::vector<std::int16_t> &played)
{
    const auto head = played.begin() + 4 * kCd.channels;
    // A match at an odd index would pair the right channel with the left, so the search steps on
    // by one sample and tries again.
    for (auto at = capture.begin(); (at = std::search(at, capture.end(), played.begin(), head)) != capture.end(); ++at)
        if ((at - capture.begin()) % kCd.channels == 0)
            return static_cast<std::size_t>(at - capture.begin());
    return kNotFound;
}

// True also when from lies at or past the end, as there is then nothing left to be heard.
bool silentFrom(const std::vector<std::int16_t> &capture, std::size_t from)
{
    return std::all_of(capture.begin() + static_cast<std::ptrdiff_t>(std::min(from, capture.size())), capture.end(),
                       [](std::int16_t sample) { return sample == 0; });
}

std::vector<AudioBlock *> addresses(std::vector<AudioBlock> &blocks)
{
    std::vector<AudioBlock *> pointers;
    for (AudioBlock &block : blocks)
        pointers.push_back(&block);
    return pointers;
}

// A failed query marks the test as failed but lets it go on, with 0 as the position.
std::uint64_t position(AudioOutput &output)
{
    std::uint64_t frames = 0;
    EXPECT_EQ(output.position(frames), AudioError::None);
    return frames;
}

// Members are destroyed in reverse order: the output goes before the log it reports to, and the
// recorder before the backend it was opened from.
class PulseOutputTest : public ::testing::Test {
protected:
    // Records the sink's monitor from before anything is played.
    void startRecording()
    {
        // An ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop as well.
        recorder = std::make_unique<Recorder>(backend, kDefaultDevice, kCd);
        ASSERT_EQ(recorder->error(), AudioError::None);
        ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor delivers nothing";
    }

    PulseBackend backend;
    std::unique_ptr<Recorder> recorder;
    EventLog log;
    std::unique_ptr<AudioOutput> output;
};

TEST_F(PulseOutputTest, MonitorGivesBackEverySampleInOrder)
{
    ASSERT_NO_FATAL_FAILURE(startRecording());
    std::vector<std::int16_t> played = noise(22050, 1);
    // The lengths add up to 22050 frames: 5 * 4096 + 1570. The empty block in the middle must
    // still be reported done, in its turn.
    std::vector<AudioBlock> blocks = blocksOver(played, {4096, 4096, 0, 4096, 4096, 4096, 1570});
    ASSERT_EQ(backend.openOutput(kDefaultDevice, kCd, log, output), AudioError::None);
    for (AudioBlock &block : blocks)
        ASSERT_EQ(output->queue(block), AudioError::None);

    ASSERT_TRUE(log.waitForCount(AudioEvent::BlockDone, blocks.size(), 10s));
    EXPECT_EQ(log.doneBlocks(), addresses(blocks));
    EXPECT_EQ(position(*output), 22050u);
    // Done means heard: closing at once must not cut the tail off.
    ASSERT_EQ(output->close(), AudioError::None);
    EXPECT_EQ(log.entries().back().event, AudioEvent::Closed);
    // Keeps recording past the end, so that the tail reaches the capture and the silence after it
    // can be checked.
    EXPECT_TRUE(recorder->recordFor(0.3));
    const std::vector<std::int16_t> capture = recorder->stop();

    const std::size_t head = findHead(capture, played);
    // Must come before the size check: adding to kNotFound would wrap round to a small number and
    // let that check pass.
    ASSERT_NE(head, kNotFound) << "the first samples were not heard";
    ASSERT_GE(capture.size(), head + played.size()) << "the last samples were not heard";
    // This form of mismatch doesn't check the end of the capture; the size check above makes sure
    // it is long enough.
    const auto differ = std::mismatch(played.begin(), played.end(), capture.begin() + static_cast<std::ptrdiff_t>(head));
    EXPECT_EQ(differ.first, played.end()) << "sample " << differ.first - played.begin() << " differs";
    EXPECT_TRUE(std::all_of(capture.begin(), capture.begin() + static_cast<std::ptrdiff_t>(head),
                            [](std::int16_t sample) { return sample == 0; }));
    EXPECT_TRUE(silentFrom(capture, head + played.size()));
}

TEST_F(PulseOutputTest, ResetStopsAtOnceHandsBackEveryBlockAndPlaysOn)
{
    ASSERT_NO_FATAL_FAILURE(startRecording());
    std::vector<std::int16_t> played = noise(12 * 11025, 2);
    std::vector<AudioBlock> blocks = blocksOver(played, std::vector<std::size_t>(12, 11025));
    ASSERT_EQ(backend.openOutput(kDefaultDevice, kCd, log, output), AudioError::None);
    for (AudioBlock &block : blocks)
        ASSERT_EQ(output->queue(block), AudioError::None);

    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Waits for 13230 frames, which is inside the second block of 11025, so the reset finds one
    // block played, one in progress and ten waiting. The deadline ends the loop if the position
    // stops moving.
    while (position(*output) < kCd.rate * 3 / 10 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    const std::uint64_t heardBefore = position(*output);
    ASSERT_EQ(output->reset(), AudioError::None);
    EXPECT_EQ(log.doneBlocks(), addresses(blocks)) << "reset must hand every block back before it returns";
    EXPECT_EQ(position(*output), 0u);
    EXPECT_TRUE(recorder->recordFor(0.5));
    const std::vector<std::int16_t> capture = recorder->stop();

    const std::size_t head = findHead(capture, played);
    ASSERT_NE(head, kNotFound);
    // The noise has no zero samples, so the first difference is where silence took over. Passing
    // capture.end() is needed here, because the capture may be shorter than the three seconds
    // queued.
    const auto differ = std::mismatch(played.begin(), played.end(), capture.begin() + static_cast<std::ptrdiff_t>(head),
                                      capture.end());
    const auto heard = static_cast<std::uint64_t>(differ.first - played.begin()) / kCd.channels;
    EXPECT_GE(heard, heardBefore) << "the position ran ahead of the sound";
    // Sound may go on between reading the position and the reset taking effect; 4410 frames, or
    // 100 ms, are allowed for that.
    EXPECT_LE(heard, heardBefore + kCd.rate / 10) << "the sound went on after the reset";
    EXPECT_TRUE(silentFrom(capture, head + heard * kCd.channels));

    // The device plays on after a reset, counting from 0 again.
    ASSERT_EQ(output->queue(blocks[0]), AudioError::None);
    // The log still holds the twelve blocks handed back by the reset, so the replayed one is
    // number thirteen.
    ASSERT_TRUE(log.waitForCount(AudioEvent::BlockDone, blocks.size() + 1, 10s));
    EXPECT_EQ(position(*output), 11025u);
}

TEST(PulseOutputFormats, EveryWidthPlaysToTheEnd)
{
    PulseBackend backend;
    const PcmFormat formats[] = {{8000, 1, 8}, {44100, 2, 16}, {48000, 2, 24}, {22050, 1, 32}};
    for (const PcmFormat &format : formats) {
        // Whole frames only: 22050 / 20 gives 1102, and 8000 / 20 gives 400, so the position must
        // end at 800 for the first format.
        const std::uint32_t frames = format.rate / 20; // 50 ms per block
        std::vector<std::byte> bytes(2 * frames * format.bytesPerFrame(), std::byte{0x40});
        AudioBlock blocks[2];
        for (int i = 0; i < 2; ++i) {
            blocks[i].data = bytes.data() + i * frames * format.bytesPerFrame();
            blocks[i].length = frames * format.bytesPerFrame();
        }
        EventLog log;
        std::unique_ptr<AudioOutput> output;
        ASSERT_EQ(backend.openOutput(kDefaultDevice, format, log, output), AudioError::None) << format.bitsPerSample;
        ASSERT_EQ(output->queue(blocks[0]), AudioError::None);
        ASSERT_EQ(output->queue(blocks[1]), AudioError::None);
        ASSERT_TRUE(log.waitForCount(AudioEvent::BlockDone, 2, 10s)) << format.bitsPerSample;
        EXPECT_EQ(position(*output), 2u * frames) << format.bitsPerSample;
        ASSERT_EQ(output->close(), AudioError::None);
        EXPECT_EQ(log.entries().back().event, AudioEvent::Closed);
    }
}

} // namespace
} // namespace orux::audio
