// sRms and fRms: mean squares and their dB values.
#include "OruxDsp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

template <typename Sample>
struct LevelCase {
    const char *what;
    std::vector<Sample> x;
    // db 0 asks for the plain mean square, 1 for decibels.
    int n, db;
    double expected;
};

template <typename Sample>
void expectLevels(double (*meter)(const Sample *, int, int), std::initializer_list<LevelCase<Sample>> cases)
{
    for (const LevelCase<Sample> &c : cases) {
        SCOPED_TRACE(c.what);
        // The tolerance is 1e-6 up to an expected size of 1 and relative above it: 1073741824 may
        // be off by about 1074.
        EXPECT_NEAR(meter(c.x.data(), c.n, c.db), c.expected, 1e-6 * std::max(1.0, std::abs(c.expected)));
    }
}

} // namespace

TEST(SRms, MeanSquareOrDecibels)
{
    // (9 + 16) / 2 = 12.5. Two full-scale samples add up to 2^31, one more than a 32-bit int
    // holds. Silence would be minus infinity in decibels, so 0 is expected instead.
    expectLevels<short>(sRms, {
                                  {"mean square, not its root", {3, -4}, 2, 0, 12.5},
                                  {"in dB", {3, -4}, 2, 1, 10 * std::log10(12.5)},
                                  {"silence in dB is 0", {0, 0, 0}, 3, 1, 0},
                                  {"full scale does not overflow", {-32768, -32768}, 2, 0, 1073741824.0},
                                  {"no samples", {}, 0, 0, 0},
                                  {"no samples in dB", {}, 0, 1, 0},
                                  {"negative count", {1}, -1, 1, 0},
                              });
}

TEST(FRms, ThresholdIsOnTheSumOfSquares)
{
    // A sum of squares below 1 reads 0 in decibels, so 0.5 gives 0 and not -6.02. Three samples of
    // 0.6 sum to 1.08 and pass, and the result is then taken from the mean 0.36, about -4.44 dB.
    // Without decibels the threshold does not apply.
    expectLevels<float>(fRms, {
                                  {"single half sample", {0.5f}, 1, 0, 0.25},
                                  {"sum 0.25 below 1 in dB reads 0", {0.5f}, 1, 1, 0},
                                  {"sum 1.08 passes though the mean is 0.36", {0.6f, 0.6f, 0.6f}, 3, 1,
                                   10 * std::log10(0.36)},
                                  {"two samples of 2", {2, -2}, 2, 1, 10 * std::log10(4.0)},
                                  {"no samples", {}, 0, 0, 0},
                                  {"no samples in dB", {}, 0, 1, 0},
                                  {"negative count", {1}, -5, 0, 0},
                              });
}
