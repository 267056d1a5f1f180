// The waveform's display data and its points on the plot: counts, raw and
// min/max values, the display range, index and pixel mapping, and the jump
// from peak to peak.
#include "WaveDisplay.h"
#include "WavePoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// A channel held in memory; reads stop at its end.
WaveFrameReader readerOf(const std::vector<float> &frames)
{
    return [&frames](float *out, int count, std::uint32_t first) {
        if (first >= frames.size())
            return 0;
        const int n = std::min<int>(count, int(frames.size() - first));
        std::copy_n(frames.begin() + first, n, out);
        return n;
    };
}

std::vector<float> ramp(int n)
{
    std::vector<float> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[std::size_t(i)] = float(i);
    return v;
}

TEST(WaveDisplay, CountIsRegionOrTwiceTheScreen)
{
    struct Case {
        std::uint32_t length;
        int screen;
        int count;
    } cases[] = {
        {500, 800, 500},     // short: every frame
        {1599, 800, 1599},
        {1600, 800, 1600},
        {100000, 800, 1600}, // long: two values per screen pixel
        {0, 800, 0},         // empty region
        {500, 0, 0},         // no screen
    };
    for (const Case &c : cases)
        EXPECT_EQ(waveDisplayCount(c.length, c.screen), c.count) << c.length << " on " << c.screen;
}

TEST(WaveDisplay, ShortRegionHoldsTheRawFrames)
{
    std::vector<float> frames = ramp(50);
    std::vector<float> values(5, -1.0f);
    EXPECT_EQ(fillWaveDisplay(readerOf(frames), values.data(), 5, 10, 14), 5);
    EXPECT_EQ(values, (std::vector<float>{10, 11, 12, 13, 14}));
    // As many frames as values: still raw, not pairs of two frames.
    frames[21] = -1.0f;
    EXPECT_EQ(fillWaveDisplay(readerOf(frames), values.data(), 5, 20, 25), 5);
    EXPECT_EQ(values, (std::vector<float>{20, -1, 22, 23, 24}));
}

// Chunks of (end - first) x 2 / count frames give (minimum, maximum) pairs;
// a chunk past the data gives zeros, as does the last value of an odd count.
TEST(WaveDisplay, LongRegionHoldsMinMaxPairs)
{
    std::vector<float> frames = ramp(1000);
    frames[250] = -7.0f;
    std::vector<float> values(10);
    EXPECT_EQ(fillWaveDisplay(readerOf(frames), values.data(), 10, 0, 1000), 1000);
    EXPECT_EQ(values, (std::vector<float>{0, 199, -7, 399, 400, 599, 600, 799, 800, 999}));

    // The data ends inside the third chunk: 1000 frames in chunks of 400.
    std::vector<float> odd(7, -1.0f);
    EXPECT_EQ(fillWaveDisplay(readerOf(frames), odd.data(), 7, 0, 1400), 1000);
    // 1400 x 2 / 7 = 400 frames a chunk: 0..399, 400..799, 800..999.
    EXPECT_EQ(odd, (std::vector<float>{-7, 399, 400, 799, 800, 999, 0}));
}

TEST(WaveDisplay, MaximumHasHeadroomAndFlatDataIsCentred)
{
    const std::vector<float> values{-2.0f, 1.0f, 0.5f};
    EXPECT_FLOAT_EQ(waveDisplayMaximum(values.data(), 3), 2.2f);
    EXPECT_EQ(waveDisplayMaximum(nullptr, 0), 0.0f);
    EXPECT_EQ(waveDrawRange(-2.2f, 2.2f).high, 2.2f);
    EXPECT_EQ(waveDrawRange(0.0f, 0.0f).low, -1.0); // silence on the middle line
}

TEST(WavePoints, IndexAndPixelMapping)
{
    struct Case {
        int count, width, x, index, pixel;
    } cases[] = {
        {1600, 600, 28, 0, 28},
        {1600, 600, 328, 800, 328},
        {1600, 600, 628, 1599, 627},  // the plot's last pixel stays on the data
        {100, 400, 131, 25, 128},     // between points: the point left of x
        {0, 400, 200, 0, 28},         // no data
        {100, 0, 200, 0, 28},         // no plot
    };
    for (const Case &c : cases) {
        const WavePoints points(c.count, c.width);
        EXPECT_EQ(points.indexAt(c.x), c.index) << c.count << " over " << c.width << " at " << c.x;
        EXPECT_EQ(points.pixelOf(points.indexAt(c.x)), c.pixel);
    }
    EXPECT_EQ(WavePoints(1600, 600).stride(), 2);
    EXPECT_EQ(WavePoints(100, 600).stride(), 1);
    EXPECT_EQ(WavePoints(1600, 0).stride(), 1);
}

// Peaks are looked for at every stride-th value; the search never reads
// outside the data, and the cursor stays where no peak is.
TEST(WavePoints, PeakSearchAtTheStride)
{
    //                         0  1  2  3  4  5  6  7  8  9 10 11
    const std::vector<float> v{0, 9, 1, 5, 2, 3, 4, 9, 6, 1, 2, 0};
    struct Case {
        int width, from, direction, peak;
    } cases[] = {
        {12, 0, 1, 1},  // stride 1
        {12, 3, 1, 7},
        {12, 7, 1, 7},  // 10 lies within two strides of the end: not looked at
        {12, 7, -1, 3},
        {12, 2, -1, 2}, // only searched when index > two strides
        {6, 0, 1, 0},   // stride 2 looks at 2, 4, 6 only: no peak among them
        {6, 11, -1, 7},
        {6, 5, -1, 5},  // 3 is no peak, and 1 has no left neighbour at the stride
    };
    for (const Case &c : cases) {
        const WavePoints points(int(v.size()), c.width);
        EXPECT_EQ(points.nextPeak(v.data(), c.from, c.direction), c.peak)
            << "stride " << points.stride() << " from " << c.from << " dir " << c.direction;
    }
}

} // namespace
