/*
 * Checks the simulated audio input by opening it against a clock that the test moves by hand with
 * advance(), so every result is exact. Blocks go in through queue(), the started device writes
 * samples into them, and full blocks come back through the EventLog given at opening. When the
 * signal is frameNumbers, a sample's value is the frame it was recorded at, so loss, repetition or
 * reordering shows up in the data. Frames that find no block wait in a backlog of four seconds;
 * what exceeds it is counted and later delivered as silence. Nothing is recorded before start().
 */
#include "EventLog.h"
#include "platform/audio/SimBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace orux::audio {
namespace {

// One frame is 2 bytes and lasts 1 ms, so four seconds are 4000 frames and still fit in the 16-bit
// samples that carry frame numbers.
const PcmFormat kMono16{1000, 1, 16};

// Records the input clock's frame number as the sample value.
void frameNumbers(const PcmFormat &, std::uint64_t firstFrame, std::byte *samples, std::size_t frames)
{
    // The stride of 2 bytes holds only for mono 16-bit, as the format argument is ignored. memcpy
    // is used because a byte buffer need not be aligned for 16-bit writes.
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value = static_cast<std::int16_t>(firstFrame + i);
        std::memcpy(samples + 2 * i, &value, 2);
    }
}

// Sample storage together with the block that describes it. The block points into the vector, so
// the vector must not be resized and a copied Room would still point at the original's samples.
// The initial -1 is never a frame number used here, so an unwritten sample stands out.
struct Room {
    explicit Room(std::size_t frames) : samples(frames, -1)
    {
        block.data = reinterpret_cast<std::byte *>(samples.data());
        // The length is in bytes, not frames: 4 frames give 8.
        block.length = static_cast<std::uint32_t>(frames * 2);
    }
    std::vector<std::int16_t> samples;
    AudioBlock block;
};

class SimInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend.setSignal(frameNumbers);
        // A fatal failure here makes gtest skip the test body, so the tests can use input without
        // checking it for null.
        ASSERT_EQ(backend.openInput(kDefaultDevice, kMono16, log, input), AudioError::None);
    }

    SimBackend backend;
    EventLog log;
    // Declared after backend and log, so it is destroyed before both of them.
    std::unique_ptr<AudioInput> input;
    Room a{4};
    Room empty{0};
    Room c{3};
};

TEST_F(SimInputTest, FillsBlocksInOrderOnceStarted)
{
    ASSERT_EQ(input->queue(a.block), AudioError::None);
    ASSERT_EQ(input->queue(empty.block), AudioError::None);
    ASSERT_EQ(input->queue(c.block), AudioError::None);
    backend.advance(5); // not started: nothing recorded
    EXPECT_EQ(a.block.filled, 0u);

    ASSERT_EQ(input->start(), AudioError::None);
    // Recording begins at frame 0 although the clock already moved by 5 before start(). Frames 0
    // and 1 make 4 bytes in a.
    backend.advance(2);
    EXPECT_TRUE(log.doneBlocks().empty());
    EXPECT_EQ(a.block.filled, 4u);

    backend.advance(3);
    // Frames 2 and 3 complete a, the empty block behind it is done without taking a frame, and
    // frame 4 goes to c as its first 2 bytes.
    EXPECT_EQ(log.doneBlocks(), (std::vector<AudioBlock *>{&a.block, &empty.block}));
    EXPECT_EQ(a.samples, (std::vector<std::int16_t>{0, 1, 2, 3}));
    EXPECT_EQ(c.block.filled, 2u);

    backend.advance(10); // c fills; the 8 frames after it find no block and wait
    EXPECT_EQ(log.doneBlocks().back(), &c.block);
    EXPECT_EQ(c.samples, (std::vector<std::int16_t>{4, 5, 6}));

    ASSERT_EQ(input->queue(a.block), AudioError::None); // filled at once from what waited
    EXPECT_EQ(log.doneBlocks().back(), &a.block);
    EXPECT_EQ(a.samples, (std::vector<std::int16_t>{7, 8, 9, 10}));
    ASSERT_EQ(input->queue(c.block), AudioError::None);
    EXPECT_EQ(c.samples, (std::vector<std::int16_t>{11, 12, 13}));
    // Frames 7 to 14 waited: a took 7 to 10, c took 11 to 13, so only frame 14 is left. The next
    // three frames complete the block.
    ASSERT_EQ(input->queue(a.block), AudioError::None);
    EXPECT_EQ(a.block.filled, 2u) << "the last frame that waited";
    backend.advance(3);
    EXPECT_EQ(log.doneBlocks().back(), &a.block);
    EXPECT_EQ(a.samples, (std::vector<std::int16_t>{14, 15, 16, 17}));
    EXPECT_EQ(input->lostFrames(), 0u);
}

TEST_F(SimInputTest, BacklogKeepsFourSecondsAndCountsWhatOverflows)
{
    ASSERT_EQ(input->start(), AudioError::None);
    // Of the 4005 frames 0 to 4004, the first 4000 are kept and the newest 5 are lost.
    backend.advance(4 * kMono16.rate + 5); // nothing queued for 4 s and 5 frames
    EXPECT_EQ(input->lostFrames(), 5u);
    Room late(kMono16.rate * 4);
    ASSERT_EQ(input->queue(late.block), AudioError::None);
    EXPECT_EQ(late.block.filled, late.block.length);
    EXPECT_EQ(late.samples.front(), 0) << "the oldest frames are kept";
    EXPECT_EQ(late.samples.back(), static_cast<std::int16_t>(4 * kMono16.rate - 1));
}

TEST_F(SimInputTest, WhatOverflowsComesAsSilenceOfItsLengthInItsPlace)
{
    const auto rate = static_cast<std::int16_t>(kMono16.rate);
    ASSERT_EQ(input->start(), AudioError::None);
    backend.advance(4 * kMono16.rate + 5); // frames 4 s ... 4 s + 4 overflow
    // Taking frames 0 to 9 frees ten places in the backlog. The gap lies after frame 3999, so this
    // block reports no loss.
    Room first(10);
    ASSERT_EQ(input->queue(first.block), AudioError::None);
    EXPECT_EQ(first.block.lostFrames, 0u);
    // Frames 4005 to 4014 fit and 4015 and 4016 do not, which brings the total lost to 5 + 2 = 7.
    backend.advance(12); // ten frames find room behind the first gap, two overflow again
    EXPECT_EQ(input->lostFrames(), 7u);

    // 3990 kept frames, 5 silent, 10 kept and 2 silent: 4007 in all, so the block ends exactly
    // behind the second gap.
    Room late(4 * kMono16.rate - 10 + 5 + 10 + 2);
    ASSERT_EQ(input->queue(late.block), AudioError::None);
    std::vector<std::int16_t> expected;
    for (std::int16_t f = 10; f < 4 * rate; ++f)
        expected.push_back(f);
    expected.insert(expected.end(), 5, 0);
    for (std::int16_t f = 4 * rate + 5; f < 4 * rate + 15; ++f)
        expected.push_back(f);
    expected.insert(expected.end(), 2, 0);
    EXPECT_EQ(late.samples, expected) << "every frame keeps its time";
    // lostAt is the byte offset of the first gap, 3990 * 2 = 7980, while lostFrames adds up both
    // gaps in the block.
    EXPECT_EQ(late.block.lostAt, (4u * kMono16.rate - 10u) * 2u);
    EXPECT_EQ(late.block.lostFrames, 7u);

    Room next(3);
    ASSERT_EQ(input->queue(next.block), AudioError::None);
    backend.advance(3);
    EXPECT_EQ(next.samples, (std::vector<std::int16_t>{static_cast<std::int16_t>(4 * rate + 17),
                                                       static_cast<std::int16_t>(4 * rate + 18),
                                                       static_cast<std::int16_t>(4 * rate + 19)}));
    EXPECT_EQ(next.block.lostFrames, 0u);
}

TEST_F(SimInputTest, ResetHandsBackPartlyFilledBlocksAndStops)
{
    ASSERT_EQ(input->queue(a.block), AudioError::None);
    ASSERT_EQ(input->queue(c.block), AudioError::None);
    ASSERT_EQ(input->start(), AudioError::None);
    backend.advance(2);

    // Both blocks come back in queue order, including c, which received nothing; filled tells how
    // much of each is valid.
    ASSERT_EQ(input->reset(), AudioError::None);
    EXPECT_EQ(log.doneBlocks(), (std::vector<AudioBlock *>{&a.block, &c.block}));
    EXPECT_EQ(a.block.filled, 4u);
    EXPECT_EQ(c.block.filled, 0u);

    ASSERT_EQ(input->queue(c.block), AudioError::None);
    // The device stays stopped after a reset, so these ten frames are not recorded. Frame numbers
    // go on from where recording stopped: frames 0 and 1 came before the reset, and the next start
    // yields 2, 3 and 4.
    backend.advance(10);
    EXPECT_EQ(c.block.filled, 0u);
    ASSERT_EQ(input->start(), AudioError::None);
    backend.advance(3);
    EXPECT_EQ(log.doneBlocks().back(), &c.block);
    EXPECT_EQ(c.samples, (std::vector<std::int16_t>{2, 3, 4}));
}

TEST(SimInputSilence, WithoutSignalRecordsTheZeroOfEachWidth)
{
    const struct {
        // 8-bit samples are unsigned, so their silence is the middle value 0x80; the wider ones
        // are signed and rest at 0.
        PcmFormat format;
        std::byte zero;
    } cases[] = {{{8000, 2, 8}, std::byte{0x80}}, {{8000, 2, 16}, std::byte{0}}, {{8000, 1, 24}, std::byte{0}}};
    for (const auto &row : cases) {
        SimBackend backend;
        EventLog log;
        std::unique_ptr<AudioInput> input;
        ASSERT_EQ(backend.openInput(kDefaultDevice, row.format, log, input), AudioError::None);
        // The 0x55 filling differs from both kinds of silence, so a byte the device failed to
        // write is noticed.
        std::vector<std::byte> bytes(row.format.bytesPerFrame() * 3, std::byte{0x55});
        AudioBlock block;
        block.data = bytes.data();
        block.length = static_cast<std::uint32_t>(bytes.size());
        ASSERT_EQ(input->queue(block), AudioError::None);
        ASSERT_EQ(input->start(), AudioError::None);
        backend.advance(3);
        EXPECT_EQ(block.filled, block.length) << row.format.bitsPerSample;
        EXPECT_EQ(bytes, std::vector<std::byte>(bytes.size(), row.zero)) << row.format.bitsPerSample;
    }
}

} // namespace
} // namespace orux::audio
