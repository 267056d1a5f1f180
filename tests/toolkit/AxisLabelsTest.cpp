#include "toolkit/AxisLabels.h"

#include <gtest/gtest.h>

namespace {

// Every character 6 pixels wide, lines 11 pixels high.
const axis::TextMeasure kMeasure{[](const std::string &text) { return int(text.size()) * 6; }, 11};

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

    const axis::AxisLabels level = axis::labelsV({28, 4, 296, 85}, 0.0, 20000.0, "%g", kMeasure, window);
    ASSERT_FALSE(level.labels.empty());
    for (const axis::LabelBox &label : level.labels)
        EXPECT_GE(label.x, 0) << label.text << " wider than the room left of the plot";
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
