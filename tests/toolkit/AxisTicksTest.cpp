/*
 * Follows an axis from its value range to its labels: sfAxisTicks picks a round spacing and the
 * first tick, majorTicks and minorTicks turn these into values, and pixelX, pixelY and the label
 * functions place and write them. The interval counts fed into the first step are checked for
 * their limits, and sfMinMax for the range of the data. Ranges that allow no spacing report a step
 * of 0, which the tick functions must answer with an empty list.
 */
#include "toolkit/AxisLayout.h"
#include "toolkit/AxisTicks.h"
#include "toolkit/ValueRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(AxisTicks, SpacingFirstTickAndCount)
{
    // The spacing is (max - min) / n rounded to one significant digit, and first is the next
    // multiple of it above min. The expected count is the number of whole steps in max - min, not
    // of multiples inside the range: 0.78 / 0.2 = 3.9 gives 3, although 0.2, 0.4, 0.6 and 0.8 all
    // lie between 0.13 and 0.91. Where no step exists, first is min.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double min, max;
        int n;
        double first, step;
        int count;
        const char *why;
    } rows[] = {
        {0, 1000, 10, 100, 100, 10, "one interval per hundred"},
        {0.13, 0.91, 4, 0.2, 0.2, 3, "spacing 0.195 rounds to 0.2"},
        {100, 200, 10, 110, 10, 10, "a start on a multiple takes the next one"},
        {0, 22050, 6, 4000, 4000, 5, "3675 rounds to one digit: 4000"},
        {-1, 1, 4, -0.5, 0.5, 4, "negative start"},
        {0, 70, 10, 7, 7, 10, "any digit 1..9, not only 1, 2, 5"},
        {0, 96, 10, 10, 10, 9, "9.6 rounds up to 10"},
        {5, 5, 10, 5, 0, 0, "empty range: no step"},
        {5, 1, 10, 5, 0, 0, "reversed range: no step"},
        {0, inf, 10, 0, 0, 0, "unbounded range: no step"},
        {0, 100, 0, 100, 100, 1, "n below 1 counts as one interval"},
    };
    for (const auto &row : rows) {
        // No row expects -1, so an output the call fails to set shows up, also in the rows without
        // a step.
        double first = -1.0;
        double step = -1.0;
        EXPECT_EQ(sfAxisTicks(row.min, row.max, row.n, &first, &step), row.count) << row.why;
        EXPECT_DOUBLE_EQ(first, row.first) << row.why;
        EXPECT_DOUBLE_EQ(step, row.step) << row.why;
    }
}

// 600 pixels for 0..22050 Hz with labels about 45 pixels wide.
TEST(AxisTicks, ScreenAxisExampleLabelsEvery4000Hz)
{
    const int n = axis::screenIntervalsH(600, 45);
    EXPECT_EQ(n, 6);
    double first = 0.0;
    double step = 0.0;
    sfAxisTicks(0, 22050, n, &first, &step);
    std::vector<std::string> labels;
    // 22050 / 6 = 3675 becomes a step of 4000; the walk ends at 20000 because 24000 would pass the
    // maximum.
    for (double v : axis::majorTicks(first, step, 22050))
        labels.push_back(axis::labelH(v, "Hz", false));
    EXPECT_EQ(labels, (std::vector<std::string>{"4000Hz", "8000Hz", "12000Hz", "16000Hz", "20000Hz"}));
}

// Horizontal screen axes keep between 2 and 10 intervals, vertical ones may go down to 1. Printed
// axes follow the paper size instead: 1800 pixels at 300 per inch give 12 vertical intervals, more
// than the ten allowed on screen.
TEST(AxisTicks, IntervalCountsStayInRange)
{
    EXPECT_EQ(axis::screenIntervalsH(600, 200), 2) << "at least two intervals";
    EXPECT_EQ(axis::screenIntervalsH(2000, 20), 10) << "at most ten";
    EXPECT_EQ(axis::screenIntervalsH(600, 0), 10) << "an empty label divides nothing by zero";
    EXPECT_EQ(axis::screenIntervalsV(300, 15), 10);
    EXPECT_EQ(axis::screenIntervalsV(20, 15), 1) << "a low plot still gets one interval";
    EXPECT_EQ(axis::printIntervalsH(1800, 300), 6) << "one per inch";
    EXPECT_EQ(axis::printIntervalsV(1800, 300), 12) << "one per half inch";
    EXPECT_EQ(axis::printIntervalsH(100, 300), 1) << "less than an inch: one interval";
}

TEST(AxisTicks, MajorTicksIncludeOneLandingOnMax)
{
    // 0.1 has no exact binary form, so a bare comparison with max could lose the tick at 1.0 to
    // rounding.
    EXPECT_EQ(axis::majorTicks(0.1, 0.1, 1.0).size(), 10u) << "0.1 .. 1.0 despite rounding";
    EXPECT_EQ(axis::majorTicks(10, 20, 100), (std::vector<double>{10, 30, 50, 70, 90})) << "every second tick";
    // Walking in steps of 0 would never reach max.
    EXPECT_TRUE(axis::majorTicks(10, 0, 100).empty());
}

TEST(AxisTicks, MinorTicksEveryTenthLongEveryFifthFromFirst)
{
    // Ticks run upward from 1000 to 1800 and then downward to 800, since 700 lies below the
    // minimum of 750. The vectors are compared in that order, so 900 and 800 come last.
    const std::vector<axis::MinorTick> ticks = axis::minorTicks(1000, 100, 750, 1800);
    std::vector<double> longValues;
    std::vector<double> shortValues;
    for (const axis::MinorTick &t : ticks)
        (t.isLong ? longValues : shortValues).push_back(t.value);
    EXPECT_EQ(longValues, (std::vector<double>{1000, 1500}));
    EXPECT_EQ(shortValues, (std::vector<double>{1100, 1200, 1300, 1400, 1600, 1700, 1800, 900, 800}));
    EXPECT_TRUE(axis::minorTicks(1000, 0, 0, 2000).empty()) << "no spacing, no ticks";
    EXPECT_TRUE(axis::minorTicks(1000, -100, 0, 2000).empty());
}

// Offsets are truncated to whole pixels, and pixelY counts them up from bottom - 1: 50 of 100 over
// 100 rows gives 103 - 50 = 53. An infinite value is held to an offset of 1048576 pixels, added
// here to the last row, 99.
TEST(AxisLayout, PixelMapping)
{
    EXPECT_EQ(axis::pixelX(0, 28, 628, 0, 22050), 28);
    EXPECT_EQ(axis::pixelX(4000, 28, 628, 0, 22050), 28 + 108) << "trunc(4000 * 600 / 22050)";
    EXPECT_EQ(axis::pixelY(0, 4, 104, 0, 100), 103) << "min on the last row";
    EXPECT_EQ(axis::pixelY(100, 4, 104, 0, 100), 3) << "max one above top";
    EXPECT_EQ(axis::pixelY(50, 4, 104, 0, 100), 53);
    EXPECT_EQ(axis::pixelX(7, 10, 20, 5, 5), 10) << "empty range maps to the left edge";
    EXPECT_EQ(axis::pixelY(-std::numeric_limits<double>::infinity(), 0, 100, -90, 0), 99 + 1048576)
        << "an empty dB bin stays far below, without overflow";
}

TEST(AxisLayout, LabelsAndColumn)
{
    EXPECT_EQ(axis::labelH(2.5, "s", false), "2.5s");
    // The compact form replaces the unit as well: "Hz" is passed but does not appear.
    EXPECT_EQ(axis::labelH(90, "Hz", true), "1m30s") << "time axes use the compact notation";
    EXPECT_EQ(axis::labelV(-40, "%3.0f"), "-40");
    EXPECT_EQ(axis::labelV(0.25, nullptr), "0.25") << "no format: plain %g";
    EXPECT_EQ(axis::columnTop(4, 10, 0, 100), 30) << "40 pixels of text centred in 100";
}

// The return value is 1 for flat data and 0 otherwise. lo and hi are reused between calls, so the
// zeros expected for a null array prove that the 4 left by the constant array was overwritten.
TEST(ValueRange, MinMaxAndFlatness)
{
    const float values[] = {3, -1, 7, 2};
    const float constant[] = {4, 4, 4};
    float lo = -9;
    float hi = -9;
    EXPECT_EQ(sfMinMax(values, 4, &lo, &hi), 0);
    EXPECT_EQ(lo, -1.0f);
    EXPECT_EQ(hi, 7.0f);
    EXPECT_EQ(sfMinMax(constant, 3, &lo, &hi), 1) << "constant array is flat";
    EXPECT_EQ(lo, 4.0f);
    EXPECT_EQ(sfMinMax(nullptr, 3, &lo, &hi), 1) << "no array is flat";
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 0.0f);
}

} // namespace
