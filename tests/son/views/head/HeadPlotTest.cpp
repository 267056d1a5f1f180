// The head window's plot: strips, channel under a row, pixels and frames.
#include "HeadPlot.h"

#include <gtest/gtest.h>

namespace {

// Every row of every strip, the first and the last included, selects that
// strip's channel; rows above and below the strips select the nearest.
TEST(HeadPlot, EveryRowOfAStripSelectsItsChannel)
{
    const struct {
        int height;
        int channels;
    } cases[] = {{120, 1}, {120, 2}, {121, 3}, {97, 7}, {40, 16}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, client height " << c.height);
        const HeadPlot plot(500, c.height, 44100, c.channels);
        for (int channel = 0; channel < c.channels; ++channel)
            for (int y = plot.stripTop(channel); y < plot.stripBottom(channel); ++y)
                ASSERT_EQ(plot.channelAt(y), channel) << "row " << y;
        EXPECT_EQ(plot.stripBottom(c.channels - 1), plot.bottom());
        EXPECT_EQ(plot.channelAt(plot.bottom() - 1), c.channels - 1);
        EXPECT_EQ(plot.channelAt(plot.top()), 0);
    }
}

TEST(HeadPlot, StripsAndBandFollowTheInsets)
{
    const HeadPlot plot(226, 120, 44100, 2); // plot 200 x 100 at (22, 4)
    EXPECT_EQ(plot.width(), 200);
    EXPECT_EQ(plot.height(), 100);
    EXPECT_EQ(plot.stripTop(0), 5);
    EXPECT_EQ(plot.stripBottom(0), 54);
    EXPECT_EQ(plot.bandBottom(0), 53);
    EXPECT_EQ(plot.stripTop(1), 55);
    EXPECT_EQ(plot.stripBottom(1), 104);
    EXPECT_EQ(plot.channelAt(53), 0); // the lowest row of the upper strip
}

TEST(HeadPlot, PixelsAndFramesTruncate)
{
    const HeadPlot plot(626, 120, 44100, 1); // 600 pixels, 73.5 frames each
    EXPECT_EQ(plot.frameAt(22), 0u);
    EXPECT_EQ(plot.frameAt(122), 7350u);
    EXPECT_EQ(plot.frameAt(plot.right()), 44100u);
    EXPECT_EQ(plot.pixelOf(7349), 121);
    EXPECT_EQ(plot.pixelOf(44100), plot.right());
    EXPECT_EQ(plot.pixelOfPlayTime(0.5, 44100), 322);
}

// An empty file or a plot without width maps everything to its origin.
TEST(HeadPlot, EmptyFileOrPlotHasDefinedMapping)
{
    const HeadPlot emptyFile(626, 120, 0, 2);
    EXPECT_EQ(emptyFile.frameAt(300), 0u);
    EXPECT_EQ(emptyFile.pixelOf(100), 22);
    EXPECT_EQ(emptyFile.pixelOfPlayTime(1.0, 44100), 22);
    const HeadPlot narrow(20, 120, 44100, 2);
    EXPECT_TRUE(narrow.empty());
    EXPECT_EQ(narrow.frameAt(30), 0u);
    const HeadPlot noChannels(626, 120, 44100, 0);
    EXPECT_EQ(noChannels.channelAt(50), 0);
}

} // namespace
