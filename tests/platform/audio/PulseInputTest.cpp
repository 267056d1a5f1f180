/*
 * Records from the default source into a small and a large block, then resets in the middle of the
 * large one. The first block must come back full, the second partly filled and cut at a frame
 * boundary.
 */
#include "EventLog.h"
#include "platform/audio/PulseBackend.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace orux::audio {
namespace {

using namespace std::chrono_literals;

const PcmFormat kFormat{44100, 2, 16};

TEST(PulseInput, ResetHandsBackAPartlyFilledBlockOfWholeFrames)
{
    PulseBackend backend;
    EventLog log;
    std::unique_ptr<AudioInput> input;
    ASSERT_EQ(backend.openInput(kDefaultDevice, kFormat, log, input), AudioError::None);
    std::vector<std::byte> small(1024 * kFormat.bytesPerFrame());
    // Two seconds of room against a 200 ms pause keeps this block from filling up, while the 1024
    // frames of the small one last about 23 ms.
    std::vector<std::byte> large(2 * kFormat.bytesPerSecond());
    AudioBlock first;
    first.data = small.data();
    first.length = static_cast<std::uint32_t>(small.size());
    AudioBlock second;
    second.data = large.data();
    second.length = static_cast<std::uint32_t>(large.size());
    ASSERT_EQ(input->queue(first), AudioError::None);
    ASSERT_EQ(input->queue(second), AudioError::None);
    ASSERT_EQ(input->start(), AudioError::None);
    ASSERT_TRUE(log.waitForCount(AudioEvent::BlockDone, 1, 10s)) << "nothing recorded";
    std::this_thread::sleep_for(200ms); // samples keep arriving into the second block

    ASSERT_EQ(input->reset(), AudioError::None);
    // There is no wait here: reset must have reported the second block before it returned.
    EXPECT_EQ(log.doneBlocks(), (std::vector<AudioBlock *>{&first, &second}));
    EXPECT_EQ(first.filled, first.length);
    EXPECT_GT(second.filled, 0u);
    EXPECT_LT(second.filled, second.length);
    EXPECT_EQ(second.filled % kFormat.bytesPerFrame(), 0u);
    ASSERT_EQ(input->close(), AudioError::None);
    EXPECT_EQ(log.entries().back().event, AudioEvent::Closed);
}

} // namespace
} // namespace orux::audio
