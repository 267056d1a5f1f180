// The waveform's amplitude axis steps, its status text and the rectangle of
// its printed page.
#include "AmplitudeSteps.h"
#include "PrintFrame.h"
#include "WaveStatusText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Labels are about two text heights apart; s = height / (2 maximum).
TEST(AmplitudeSteps, StepsForAFewMaxima)
{
    struct Case {
        double maximum;
        int height, textHeight;
        double step;
        std::vector<int> offsets; // of +k x step from the zero line
        const char *why;
    } cases[] = {
        {110.0, 400, 16, 25.0, {45, 90, 136, 181}, "full scale with headroom: p = 0, x = 4"},
        {10.0, 400, 16, 3.125, {62, 125, 187}, "quiet: p = -3, x = 6"},
        {1.0, 100, 16, 1.5625, {}, "the step exceeds the maximum: no labels"},
        {110.0, 20, 16, 100.0, {9}, "too low for two labels: x = 0 keeps 2^p x 100"},
        {0.0, 400, 16, 0.0, {}, "silence: only the zero line"},
        {std::numeric_limits<double>::infinity(), 400, 16, 0.0, {}, "no finite maximum"},
        {110.0, 0, 16, 0.0, {}, "no plot"},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(amplitudeStep(c.maximum, c.height, c.textHeight), c.step) << c.why;
        std::vector<int> offsets;
        for (const AmplitudeLabel &label : amplitudeLabels(c.maximum, c.height, c.textHeight))
            offsets.push_back(label.offset);
        EXPECT_EQ(offsets, c.offsets) << c.why;
    }
}

TEST(WaveStatusText, CursorAndBlockFormats)
{
    WaveStatus status;
    status.start = 44100;
    status.length = 44100;
    status.sr = 44100.0;
    status.plotWidth = 400;
    status.curX = 28 + 200;
    status.index = 3;
    status.value = 0.5f;
    status.blockLeft = status.blockRight = status.curX;
    EXPECT_EQ(waveStatusText(status), "CurPos:\t[0003] 1.5s\r\n0.5p\r\n");

    status.blockLeft = 28 + 100;
    EXPECT_EQ(waveStatusText(status), "BlockSt:\t[0100] 1.250s\r\n"
                                      "BlockEn:\t[0200] 1.500s\r\n"
                                      "BlockLe:\t[0100] 0.250s\r\n"
                                      "Frequ  :\t 4Hz");
}

// A region without frames or a plot without width gives times of the start
// and no frequency, instead of a division by zero.
TEST(WaveStatusText, EmptyRegionHasNoFrequency)
{
    WaveStatus status;
    status.start = 22050;
    status.sr = 44100.0;
    status.plotWidth = 0;
    status.blockLeft = 28;
    status.blockRight = 60;
    EXPECT_DOUBLE_EQ(waveTimeAt(status, 60), 0.5);
    EXPECT_EQ(waveStatusText(status), "BlockSt:\t[0000] 0.500s\r\n"
                                      "BlockEn:\t[0032] 0.500s\r\n"
                                      "BlockLe:\t[0032] 0.000s\r\n"
                                      "Frequ  :\t 0Hz");
}

TEST(PrintFrame, LandscapeAndPortrait)
{
    const PrintFrame landscape = printFrame(3300, 2550, 300); // letter, 300 dpi
    EXPECT_EQ(landscape.left, 300);
    EXPECT_EQ(landscape.right, 3000);
    EXPECT_EQ(landscape.top, 450 - 150);
    EXPECT_EQ(landscape.bottom, 2250 - 150);
    const PrintFrame portrait = printFrame(2550, 3300, 300);
    EXPECT_EQ(portrait.top, 450);
    EXPECT_EQ(portrait.bottom, (3 * 2250 - 900) / 4);
}

} // namespace
