/*
 * Checks how axes get their labels and ticks: octave labels below a top frequency, round tick
 * steps for a range, and label spacing for time, percent, level and Bark axes. The placed octave
 * labels are compared with the full list from logAxisLabels to tell whether any were left out.
 * Text widths and heights are passed in as plain numbers, so the results do not depend on a font.
 */
#include "osc/OscAxes.h"

#include <gtest/gtest.h>

namespace osc {
namespace {

std::vector<std::string> texts(const std::vector<AxisLabel> &labels)
{
    std::vector<std::string> out;
    for (const auto &label : labels)
        out.push_back(label.text);
    return out;
}

TEST(OscAxes, LogLabelsRunInOctavesFromTheLargestThousandTimesPowerOfTwo)
{
    // 1000 * 2^4 is 16000, and the next octave, 32000, lies above 22050. At the low end 1000 / 64
    // = 15.625 is shown as 16; a top of 10 lies below that, so no label remains.
    EXPECT_EQ(texts(logAxisLabels(22050.0)), (std::vector<std::string>{"16000", "8000", "4000", "2000", "1000", "500",
                                                                        "250", "125", "63", "31.5", "16"}));
    EXPECT_EQ(logAxisLabels(1000.0).front().value, 1000.0) << "a top exactly at 1000 × 2^k";
    EXPECT_EQ(logAxisLabels(15999.0).front().value, 8000.0);
    EXPECT_TRUE(logAxisLabels(10.0).empty());
}

// Octave labels of the logarithmic axis under panels of a 480-pixel window
// up to a wide one, 7 pixels a character: none may touch another.
TEST(OscAxes, LogLabelsThatWouldRunTogetherAreLeftOut)
{
    const TextWidth width = [](const std::string &s) { return static_cast<int>(7 * s.size()); };
    const struct {
        int width;
        bool all;
    } rows[] = {{40, false}, {190, false}, {300, false}, {600, true}};
    for (const auto &row : rows) {
        const std::vector<PlacedLabel> labels = logAxisPlaced(30, row.width, 22050.0, width);
        ASSERT_FALSE(labels.empty()) << row.width;
        EXPECT_EQ(labels.front().text, "16000") << "the top label stays";
        EXPECT_EQ(labels.size() == logAxisLabels(22050.0).size(), row.all) << row.width;
        // Labels go from high to low frequency, so each one lies to the left of the one before it.
        for (std::size_t i = 1; i < labels.size(); ++i)
            EXPECT_GE(labels[i - 1].left, labels[i].right + kLabelGap)
                << labels[i].text << " runs into " << labels[i - 1].text << " at width " << row.width;
    }
}

TEST(OscAxes, RoundSteps)
{
    // In the last row 14 / 3 is about 4.67 and becomes a step of 5. Its first is 0, the multiple
    // of 5 below 3, so first can lie outside the range.
    const struct {
        double lo, hi;
        int labels;
        double first, step;
    } rows[] = {
        {0.0, 4096.0 / 44100.0, 5, 0.0, 0.02},
        {0.0, 22050.0, 10, 0.0, 2000.0},
        {0.0, 1.0, 0, 0.0, 1.0}, // no room for a label: one step over the whole axis
        {3.0, 17.0, 3, 0.0, 5.0},
    };
    for (const auto &row : rows) {
        const AxisStep s = roundStep(row.lo, row.hi, row.labels);
        EXPECT_DOUBLE_EQ(s.step, row.step) << row.hi;
        EXPECT_DOUBLE_EQ(s.first, row.first) << row.hi;
    }
    EXPECT_EQ(roundStep(1.0, 1.0, 4).step, 0.0) << "an empty range has no ticks";
    EXPECT_EQ(timeLabelCount(1000, 20), 10);
    EXPECT_EQ(timeLabelCount(100, 20), 2);
    EXPECT_EQ(timeLabelCount(10, 20), 1);
}

TEST(OscAxes, PercentLabelsTopToBottom)
{
    const auto labels = amplitudeLabels(200, 50, 13);
    EXPECT_EQ(texts(labels), (std::vector<std::string>{"-50", "-25", "% 0", "25", "50"}));
    EXPECT_EQ(labels.front().value, 50.0); // written at the bottom
    EXPECT_EQ(texts(amplitudeLabels(2, 50, 13)), (std::vector<std::string>{"-50"})) << "only the lowest";
}

TEST(OscAxes, LevelStepsDoubleUntilLabelsFit)
{
    EXPECT_EQ(levelLabelStep(240, 36.0, 13), 3.0);   // 20 px per 3 dB
    // 6 dB would give 16.7 px, more than the 13 px of the text but still refused, so a label needs
    // some space beyond its own height; 12 dB gives 33.3 px.
    EXPECT_EQ(levelLabelStep(100, 36.0, 13), 12.0);  // 8.3 px per 3 dB
    EXPECT_EQ(levelLabelStep(20, 36.0, 13), 48.0);
    EXPECT_GE(levelLabelStep(0, 36.0, 13), 36.0) << "a bar of no height ends the doubling";
    EXPECT_EQ(barkLabelInterval(500, 24.0, 12), 4); // E = 20: 1000 / (l 20) <= 12 first at l = 4
}

} // namespace
} // namespace osc
