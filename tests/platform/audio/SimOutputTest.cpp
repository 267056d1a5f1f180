/*
 * Checks the simulated audio output, and how the backend lists and opens devices, with a clock
 * that runs only when a test calls advance(). A test queues blocks, advances the clock and
 * compares three views of the result: the events in the EventLog, the position in frames, and the
 * bytes the backend recorded as played. The output reads from memory that the test owns, so a
 * block may be refilled only after its BlockDone event. One test does that from a second thread,
 * with the log and the backend's queue count keeping the two threads in step.
 */
#include "EventLog.h"
#include "platform/audio/SimBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace orux::audio {
namespace {

using namespace std::chrono_literals;

// At this format a 10-frame block is 40 bytes, and the byte counts expected below follow from it.
const PcmFormat kStereo16{8000, 2, 16}; // 4 bytes per frame

// A block whose bytes count up from first, so played bytes tell their origin.
struct TestBlock {
    // Values wrap after 255. The fixture's a holds bytes 0 to 39 and c holds 100 to 119, so the
    // two can't be confused in the played bytes. The block points into the vector, which must
    // therefore keep its size and stay in place.
    TestBlock(std::size_t frames, int first) : bytes(frames * kStereo16.bytesPerFrame())
    {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::byte>(first + static_cast<int>(i));
        block.data = bytes.data();
        block.length = static_cast<std::uint32_t>(bytes.size());
    }
    std::vector<std::byte> bytes;
    AudioBlock block;
};

// Concatenates by pointer, so the parts are copied only once, into the result.
std::vector<std::byte> joined(std::initializer_list<const std::vector<std::byte> *> parts)
{
    std::vector<std::byte> all;
    for (const auto *part : parts)
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

class SimOutputTest : public ::testing::Test {
protected:
    // If opening fails, gtest skips the test body, so output is not null in the tests.
    void SetUp() override { ASSERT_EQ(backend.openOutput(kDefaultDevice, kStereo16, log, output), AudioError::None); }

    // A helper that returns a value can't use ASSERT, so a failed query is recorded as a failure
    // and the initial 0 is returned.
    std::uint64_t position()
    {
        std::uint64_t frames = 0;
        EXPECT_EQ(output->position(frames), AudioError::None);
        return frames;
    }

    SimBackend backend;
    EventLog log;
    // Destroying an open device still logs events, so it must go before the log. Members are
    // destroyed in reverse order, which is why it is declared after log and backend.
    std::unique_ptr<AudioOutput> output;
    TestBlock a{10, 0};
    TestBlock empty{0, 0};
    TestBlock c{5, 100};
};

TEST_F(SimOutputTest, PlaysBlocksInOrderAsTheClockRuns)
{
    ASSERT_EQ(log.entries().front().event, AudioEvent::Opened);
    backend.advance(50); // nothing queued yet: the position waits
    EXPECT_EQ(position(), 0u);

    ASSERT_EQ(output->queue(a.block), AudioError::None);
    ASSERT_EQ(output->queue(empty.block), AudioError::None);
    ASSERT_EQ(output->queue(c.block), AudioError::None);
    EXPECT_EQ(backend.queuedBlocks(AudioDirection::Output), 3u);

    // Playing part of a block moves the position but hands nothing back; the event comes only when
    // the block's last frame has been played.
    backend.advance(4);
    EXPECT_TRUE(log.doneBlocks().empty());
    EXPECT_EQ(position(), 4u);

    backend.advance(6); // a ends, and the empty block behind it with it
    EXPECT_EQ(log.doneBlocks(), (std::vector<AudioBlock *>{&a.block, &empty.block}));
    EXPECT_EQ(position(), 10u);

    // Only c's 5 frames are left to play, so 10 + 5 = 15 and the other 95 frames of clock time are
    // not counted.
    backend.advance(100); // c ends; time without blocks does not count
    EXPECT_EQ(log.doneBlocks(), (std::vector<AudioBlock *>{&a.block, &empty.block, &c.block}));
    EXPECT_EQ(position(), 15u);
    EXPECT_EQ(backend.playedBytes(), joined({&a.bytes, &c.bytes}));
    // Lengths are in bytes, in queue order: 10 frames, none, and 5 frames at 4 bytes each. The
    // empty block is listed too.
    EXPECT_EQ(backend.queuedLengths(), (std::vector<std::uint32_t>{40, 0, 20}));
}

TEST_F(SimOutputTest, ResetHandsBackQueuedBlocksInOrder)
{
    ASSERT_EQ(output->queue(a.block), AudioError::None);
    ASSERT_EQ(output->queue(c.block), AudioError::None);
    backend.advance(3);

    // The partly played a comes back first, then the untouched c, and the position returns to 0.
    ASSERT_EQ(output->reset(), AudioError::None);
    EXPECT_EQ(log.doneBlocks(), (std::vector<AudioBlock *>{&a.block, &c.block}));
    EXPECT_EQ(position(), 0u);

    // The device goes on with the next block from its start.
    ASSERT_EQ(output->queue(c.block), AudioError::None);
    backend.advance(5);
    EXPECT_EQ(log.doneBlocks().back(), &c.block);
    EXPECT_EQ(position(), 5u);
    // The record of played bytes survives the reset: the first 3 frames of a (12 bytes) followed
    // by all 20 bytes of c.
    std::vector<std::byte> expected(a.bytes.begin(), a.bytes.begin() + 3 * 4);
    expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(backend.playedBytes(), expected);
}

TEST_F(SimOutputTest, CloseFinishesBlocksThenReportsClosedAndEndsTheDevice)
{
    ASSERT_EQ(output->queue(a.block), AudioError::None);
    ASSERT_EQ(output->queue(c.block), AudioError::None);
    // No clock time passes here, so close() itself hands the blocks back without waiting for them
    // to play. Closed must come last, since it tells the owner that no further block will follow.
    ASSERT_EQ(output->close(), AudioError::None);
    const std::vector<EventLog::Entry> expected{{AudioEvent::Opened, nullptr},
                                                {AudioEvent::BlockDone, &a.block},
                                                {AudioEvent::BlockDone, &c.block},
                                                {AudioEvent::Closed, nullptr}};
    EXPECT_EQ(log.entries(), expected);

    std::uint64_t frames = 0;
    // Once closed, the object still exists but answers NotOpen to each of these calls, a second
    // close() included.
    EXPECT_EQ(output->queue(a.block), AudioError::NotOpen);
    EXPECT_EQ(output->reset(), AudioError::NotOpen);
    EXPECT_EQ(output->position(frames), AudioError::NotOpen);
    EXPECT_EQ(output->close(), AudioError::NotOpen);
    backend.advance(100);
    // This is unique_ptr's reset(), which destroys the device, unlike output->reset(), which calls
    // the device's own. Destruction after a close must add no second Closed event.
    output.reset();
    EXPECT_EQ(log.entries(), expected);
    EXPECT_FALSE(backend.openFormat(AudioDirection::Output));
}

TEST_F(SimOutputTest, DestroyingAnOpenDeviceClosesIt)
{
    ASSERT_EQ(output->queue(a.block), AudioError::None);
    // Destroys the device while a is still queued: the block is handed back and Closed is logged
    // once each, just as with an explicit close(), and nothing counts as played.
    output.reset();
    EXPECT_EQ(log.count(AudioEvent::BlockDone), 1u);
    EXPECT_EQ(log.count(AudioEvent::Closed), 1u);
    backend.advance(100);
    EXPECT_TRUE(backend.playedBytes().empty());
}

TEST_F(SimOutputTest, RejectsPartFramesAndBlocksAlreadyQueued)
{
    TestBlock odd{1, 0};
    // A frame is 4 bytes, so a length of 6 would end in the middle of the second one.
    odd.block.length = 6; // one and a half frames
    EXPECT_EQ(output->queue(odd.block), AudioError::BadBlock);

    ASSERT_EQ(output->queue(a.block), AudioError::None);
    // A block may be in one queue at a time. It is refused by the device that already holds it and
    // also by a second device, and the refusals leave the queue count at 1.
    EXPECT_EQ(output->queue(a.block), AudioError::BadBlock);
    EventLog otherLog;
    std::unique_ptr<AudioOutput> other;
    ASSERT_EQ(backend.openOutput(kDefaultDevice, kStereo16, otherLog, other), AudioError::None);
    EXPECT_EQ(other->queue(a.block), AudioError::BadBlock);
    EXPECT_EQ(backend.queuedBlocks(AudioDirection::Output), 1u);
}

// The shape of a player: another thread refills each block as the device
// hands it back, while the clock runs in steps of one block.
TEST_F(SimOutputTest, BlocksRefilledByAnotherThreadPlayInOrder)
{
    constexpr int kFillings = 20;
    constexpr std::size_t kFrames = 16;
    // The elements are built in place, not copied, so each block points at its own bytes.
    TestBlock ring[2] = {{kFrames, 0}, {kFrames, 1}};
    auto fill = [](TestBlock &block, int number) {
        std::fill(block.bytes.begin(), block.bytes.end(), static_cast<std::byte>(number));
    };
    fill(ring[0], 0);
    fill(ring[1], 1);
    ASSERT_EQ(output->queue(ring[0].block), AudioError::None);
    ASSERT_EQ(output->queue(ring[1].block), AudioError::None);

    std::thread refiller([&] {
        // Fillings 0 and 1 are queued before the thread starts, so it makes the remaining 18,
        // numbered 2 to 19.
        for (int number = 2; number < kFillings; ++number) {
            AudioBlock *block = log.takeDone(10s);
            // A null result ends the thread, so a missing event can't make the join below wait for
            // ever.
            if (!block)
                return;
            // Only the address of the finished AudioBlock comes back, so it is compared with the
            // ring to find the bytes that belong to it.
            TestBlock &owner = block == &ring[0].block ? ring[0] : ring[1];
            fill(owner, number);
            output->queue(owner.block);
        }
    });
    for (int number = 0; number < kFillings; ++number) {
        // Both blocks should be queued before each step, except at number 19, where only the last
        // filling remains: min(2, 20 - 19) = 1. Without this wait the clock could run on an empty
        // queue, that time would not count, and the played bytes would come out short.
        const std::size_t queued = std::min<std::size_t>(2, static_cast<std::size_t>(kFillings - number));
        ASSERT_TRUE(backend.waitForQueued(AudioDirection::Output, queued, 10s)) << number;
        backend.advance(kFrames);
    }
    // After the join no other thread touches the ring, the log or the output, and the comparison
    // can begin.
    refiller.join();

    std::vector<std::byte> expected;
    for (int number = 0; number < kFillings; ++number)
        expected.insert(expected.end(), kFrames * 4, static_cast<std::byte>(number));
    EXPECT_EQ(backend.playedBytes(), expected);
}

// One refused opening; why is printed when the row fails.
struct OpenCase {
    const char *why;
    int device;
    PcmFormat format;
    AudioError expected;
};

TEST(SimBackendOpen, RefusesWhatNoDeviceCanDo)
{
    // The default list holds a single device, so index 1 is already past its end. Limits are
    // tested one above the constant, so they follow if it changes.
    const OpenCase cases[] = {
        {"index past the list", 1, kStereo16, AudioError::BadDevice},
        {"negative index other than the default", -2, kStereo16, AudioError::BadDevice},
        {"12-bit samples", kDefaultDevice, {8000, 2, 12}, AudioError::BadFormat},
        {"no channels", kDefaultDevice, {8000, 0, 16}, AudioError::BadFormat},
        {"more channels than any device", kDefaultDevice, {8000, kMaxChannels + 1, 16}, AudioError::BadFormat},
        {"rate 0", kDefaultDevice, {0, 2, 16}, AudioError::BadFormat},
        {"rate above the maximum", kDefaultDevice, {kMaxRate + 1, 2, 16}, AudioError::BadFormat},
    };
    // Each row gets a new backend and log, so no row depends on another. A refused opening must
    // leave the caller's pointer null and send no event, not even Opened.
    for (const OpenCase &row : cases) {
        SimBackend backend;
        EventLog log;
        std::unique_ptr<AudioOutput> output;
        std::unique_ptr<AudioInput> input;
        EXPECT_EQ(backend.openOutput(row.device, row.format, log, output), row.expected) << row.why;
        EXPECT_EQ(backend.openInput(row.device, row.format, log, input), row.expected) << row.why;
        EXPECT_FALSE(output) << row.why;
        EXPECT_FALSE(input) << row.why;
        EXPECT_TRUE(log.entries().empty()) << row.why;
    }
}

TEST(SimBackendOpen, InjectedErrorAndMissingDefaultDevice)
{
    SimBackend backend;
    EventLog log;
    std::unique_ptr<AudioOutput> output;
    // The injected error applies to a device that would otherwise open, and stays until it is set
    // back to None.
    backend.setOpenError(AudioError::DeviceFailed);
    EXPECT_EQ(backend.openOutput(0, kStereo16, log, output), AudioError::DeviceFailed);
    backend.setOpenError(AudioError::None);
    // With no entry marked as default, kDefaultDevice is refused, while index 0 still opens. The
    // stereo format is accepted although this entry lists 1 channel: the opening is not checked
    // against that number.
    backend.setDevices(AudioDirection::Output, {{"A", 1, false}});
    EXPECT_EQ(backend.openOutput(kDefaultDevice, kStereo16, log, output), AudioError::BadDevice);
    EXPECT_EQ(backend.openOutput(0, kStereo16, log, output), AudioError::None);
    // Three openings were tried, but only the successful one counts.
    EXPECT_EQ(backend.outputOpenings(), 1);
}

TEST(SimBackendDevices, DeviceInfoFindsTheDefaultDevice)
{
    SimBackend backend;
    // The default is the entry with the flag, here index 1, and not simply the first in the list.
    backend.setDevices(AudioDirection::Output, {{"A", 1, false}, {"B", 6, true}});
    AudioDeviceInfo info;
    ASSERT_EQ(backend.deviceInfo(AudioDirection::Output, kDefaultDevice, info), AudioError::None);
    EXPECT_EQ(info.name, "B");
    EXPECT_EQ(info.maxChannels, 6);
    ASSERT_EQ(backend.deviceInfo(AudioDirection::Output, 0, info), AudioError::None);
    EXPECT_EQ(info.name, "A");
    EXPECT_EQ(backend.deviceInfo(AudioDirection::Output, 2, info), AudioError::BadDevice);
    // An empty list has no default either, so the query fails with BadDevice.
    backend.setDevices(AudioDirection::Input, {});
    EXPECT_EQ(backend.deviceInfo(AudioDirection::Input, kDefaultDevice, info), AudioError::BadDevice);
}

} // namespace
} // namespace orux::audio
