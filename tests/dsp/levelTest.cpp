// sRms and fRms: mean squares and their dB values.
#include "OruxDsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(SRms, MeanSquareOrDecibels)
{
    struct Case {
        const char *what;
        std::vector<short> x;
        int n, db;
        double expected;
    };
    const Case cases[] = {
        {"mean square, not its root", {3, -4}, 2, 0, 12.5},
        {"in dB", {3, -4}, 2, 1, 10 * std::log10(12.5)},
        {"silence in dB is 0", {0, 0, 0}, 3, 1, 0},
        {"full scale does not overflow", {-32768, -32768}, 2, 0, 1073741824.0},
        {"no samples", {}, 0, 0, 0},
        {"no samples in dB", {}, 0, 1, 0},
        {"negative count", {1}, -1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(sRms(c.x.data(), c.n, c.db), c.expected);
    }
}

TEST(FRms, ThresholdIsOnTheSumOfSquares)
{
    struct Case {
        const char *what;
        std::vector<float> x;
        int n, db;
        double expected;
    };
    const Case cases[] = {
        {"single half sample", {0.5f}, 1, 0, 0.25},
        {"sum 0.25 below 1 in dB reads 0", {0.5f}, 1, 1, 0},
        {"sum 1.08 passes though the mean is 0.36", {0.6f, 0.6f, 0.6f}, 3, 1, 10 * std::log10(0.36)},
        {"two samples of 2", {2, -2}, 2, 1, 10 * std::log10(4.0)},
        {"no samples", {}, 0, 0, 0},
        {"no samples in dB", {}, 0, 1, 0},
        {"negative count", {1}, -5, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(fRms(c.x.data(), c.n, c.db), c.expected, 1e-6);
    }
}
