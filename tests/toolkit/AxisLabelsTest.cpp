#include "toolkit/AxisLabels.h"
#include "toolkit/AxisLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character 6 pixels wide, lines 11 pixels high.
int sixPerCharacter(const std::string &text) { return int(text.size()) * 6; }
// Digits from the line's fifth row to its ninth.
const axis::TextMeasure kMeasure{sixPerCharacter, 11, 5, 9};

TEST(AxisLabels, SpansMoveInsideTheirLimit)
{
    const struct {
        int start, size, limit, expected;
        const char *why;
    } rows[] = {
        {10, 20, 100, 10, "inside already"},
        {-7, 20, 100, 0, "out on the left"},
        {90, 20, 100, 80, "out on the right"},
        {-5, 120, 100, 0, "longer than the limit starts at 0"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(axis::insideSpan(row.start, row.size, row.limit), row.expected) << row.why;
}

TEST(AxisLabels, EndLabelsKeepEveryDigitInsideTheWidget)
{
    const axis::Bounds window{300, 100};
    const axis::AxisLabels time = axis::labelsH({22, 4, 296, 84}, 0.0, 3600.0, "s", false, kMeasure, window);
    ASSERT_FALSE(time.labels.empty());
    EXPECT_EQ(time.labels.back().text, "3600s");
    EXPECT_EQ(time.labels.back().x + time.labels.back().width, 300);
    EXPECT_EQ(time.labels.front().y, 86) << "2 pixels below the plot";
}

// The long ticks reach 6 pixels below the plot; the digits of the labels
// begin a pixel below them, whatever the font's rows above its digits are
// as the screen's scale rounds them, and end inside the widget, in the
// 16 rows below the head bar's plot.
TEST(AxisLabels, TimeLabelsKeepClearOfTheTicksBelow)
{
    const struct {
        int height, inkTop, inkBottom;
        const char *why;
    } fonts[] = {
        {13, 3, 11, "scale 1: ink from the fourth row"},
        {13, 2, 11, "scale 1.5: the rows above the digits round to two"},
        {12, 1, 10, "scale 2: to one"},
        {12, 0, 9, "no rows above the digits"},
    };
    const axis::Bounds window{400, 60};
    const axis::PlotEdges plot{22, 4, 396, 44};
    for (const auto &font : fonts) {
        const axis::TextMeasure measure{sixPerCharacter, font.height, font.inkTop, font.inkBottom};
        const axis::AxisLabels time = axis::labelsH(plot, 0.0, 1.0, "s", false, measure, window);
        ASSERT_FALSE(time.labels.empty()) << font.why;
        for (const axis::LabelBox &label : time.labels) {
            EXPECT_GE(label.y + font.inkTop, plot.bottom + axis::kLongTickH + 1) << label.text << ": " << font.why;
            EXPECT_LE(label.y + font.inkBottom, window.height) << label.text << ": " << font.why;
        }
    }
}

// Labels along the left stand in the 28 pixels left of the ticks (4
// characters), never over them: on a narrow range fewer ticks need fewer
// decimals, and a label that fits nowhere is left out (the RMS curve of a
// task of eight frames).
TEST(AxisLabels, LevelLabelsKeepClearOfTheTicks)
{
    const axis::Bounds window{300, 100};
    const axis::PlotEdges plot{34, 4, 296, 85};
    const struct {
        double min, max;
        std::vector<std::string> texts;
        const char *why;
    } rows[] = {
        {0.0, 100.0, {"30", "90"}, "two digits fit"},
        {45.6, 45.7, {"45.7"}, "one interval: one decimal instead of two"},
        {45.6279, 45.6283, {}, "\"45.628\" fits nowhere"},
        {0.0, 20000.0, {"7000"}, "five digits do not fit: fewer ticks until one does"},
    };
    for (const auto &row : rows) {
        const axis::AxisLabels level = axis::labelsV(plot, row.min, row.max, "%g", kMeasure, window);
        std::vector<std::string> texts;
        for (const axis::LabelBox &label : level.labels) {
            texts.push_back(label.text);
            EXPECT_GE(label.x, 0) << label.text;
            EXPECT_LE(label.x + label.width, 28) << label.text << ": over the ticks";
        }
        EXPECT_EQ(texts, row.texts) << row.why;
        EXPECT_GT(level.step, 0.0) << row.why << ": the ticks stay";
    }
}

// "0.1s" is twice as wide as "1s": sized by the label of max alone, ten
// labels would overlap on a narrow plot.
TEST(AxisLabels, WiderLabelsThanThatOfMaxGetFewerIntervals)
{
    const axis::AxisLabels time = axis::labelsH({28, 4, 196, 105}, 0.0, 1.0, "s", false, kMeasure, {200, 120});
    ASSERT_GE(time.labels.size(), 2u);
    for (std::size_t i = 1; i < time.labels.size(); ++i)
        EXPECT_LT(time.labels[i - 1].x + time.labels[i - 1].width, time.labels[i].x) << time.labels[i].text;
}

} // namespace
