// grid: one-digit tick spacings and the first tick above the start.
#include "OruxDsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct GridCase {
    const char *what;
    float start, stop;
    int n;
    float first, step;
    int result;
};

void expectGrid(const GridCase &c)
{
    SCOPED_TRACE(c.what);
    // Preset to -1, which no case expects, so the comparisons also prove that grid writes both
    // outputs when it returns 0.
    float first = -1, step = -1;
    EXPECT_EQ(grid(c.start, c.stop, c.n, &first, &step), c.result);
    EXPECT_FLOAT_EQ(first, c.first);
    EXPECT_FLOAT_EQ(step, c.step);
}

} // namespace

TEST(Grid, SpacingFirstTickAndCount)
{
    // The expected result is the number of whole steps in stop - start. From 0.13 to 0.91 the raw
    // spacing is 0.78 / 4 = 0.195, rounded to 0.2, and 0.78 / 0.2 = 3.9 gives 3. The first tick is
    // the next multiple strictly above start, here 0.2.
    const GridCase cases[] = {
        {"round decade", 0, 1000, 10, 100, 100, 10},
        {"d 0.195 rounds to 0.2", 0.13f, 0.91f, 4, 0.2f, 0.2f, 3},
        {"start on a multiple gets the next one", 100, 200, 10, 110, 10, 10},
        {"digits other than 1, 2, 5", 0, 7, 1, 7, 7, 1},
        {"spacing 3", 0, 30, 10, 3, 3, 10},
        {"9.6 rounds up to 10", 0, 9.6f, 1, 10, 10, 0},
        {"negative start", -1, 1, 4, -0.5f, 0.5f, 4},
        {"small values", 0.001f, 0.002f, 5, 0.0012f, 0.0002f, 5},
    };
    for (const GridCase &c : cases)
        expectGrid(c);
}

TEST(Grid, DegenerateRangesGiveNoTicks)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float tiny = std::numeric_limits<float>::denorm_min();
    // With no usable spacing, step is 0 and first is start itself, or 0 when start is not a
    // number.
    const GridCase cases[] = {
        {"empty range", 5, 5, 10, 5, 0, 0},
        {"reversed range", 10, 0, 10, 10, 0, 0},
        {"no intervals", 0, 10, 0, 0, 0, 0},
        {"negative intervals", 0, 10, -3, 0, 0, 0},
        {"stop not a number", 1, nan, 10, 1, 0, 0},
        {"start not a number", nan, 1, 10, 0, 0, 0},
        {"infinite stop", 1, inf, 10, 1, 0, 0},
        {"spacing would underflow", 0, tiny, std::numeric_limits<int>::max(), 0, 0, 0},
    };
    for (const GridCase &c : cases)
        expectGrid(c);
}
