// Ring block sizes: whole frames, and for a loop equal blocks that tile the
// region, so that it starts over on a block boundary.
#include "PlayRegion.h"
#include "SfRecord.h"

#include <gtest/gtest.h>

namespace {

struct BlockCase {
    const char *why;
    int nch;
    int bps;
    std::uint32_t frames; // region length
    bool loop;
    std::int32_t blockLength;
    std::int64_t expected;
};

TEST(PlayRegion, BlockSizes)
{
    const BlockCase cases[] = {
        {"default, 4096 stereo frames", 2, 2, 44100, false, 16384, 16384},
        {"whole frames of 6 bytes", 2, 3, 44100, false, 16384, 16380},
        {"looping 1 s: r = 176400, k = 10", 2, 2, 44100, true, 16384, 17640},
        {"looping less than a block: the region", 2, 2, 1000, true, 16384, 4000},
        {"looping r / k rounded down to frames", 2, 3, 44100, true, 16384, 16536},
        {"looping nothing", 2, 2, 0, true, 16384, 0},
        {"block shorter than a frame", 2, 4, 44100, false, 4, 0},
        {"looping with a block shorter than a frame", 2, 4, 44100, true, 4, 0},
    };
    for (const BlockCase &c : cases) {
        SfRecord sound;
        sound.nch = c.nch;
        sound.bps = c.bps;
        sound.bpf = c.nch * c.bps;
        sound.ofs = 44;
        const PlayRegion region(sound, 1000, 1000 + c.frames, c.loop, false, PlayChannels{c.nch, c.nch});
        EXPECT_EQ(region.blockSize(c.blockLength), c.expected) << c.why;
    }
}

} // namespace
