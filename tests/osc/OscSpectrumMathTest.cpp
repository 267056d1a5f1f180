/*
 * Checks the arithmetic between a spectrum in dB and what is drawn from it: levels held over time,
 * grey indices, columns for bins, rows for levels, and the pitch. The held levels and their ticks
 * live in arrays that the caller passes in again with each frame, so a series of updatePeakHold
 * calls stands for a running display.
 */
#include "osc/OscSpectrumMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace osc {
namespace {

TEST(OscSpectrumMath, MeanHoldCopiesTheFirstFrameAndAveragesTen)
{
    // 123 is a leftover that the first frame must overwrite; had it entered the mean, the result
    // would not be 55 / 10 = 5.5. The last argument counts the frames from 1.
    std::vector<float> hold(2, 123.0f);
    std::vector<std::uint32_t> ticks(2, 0);
    for (int n = 1; n <= 10; ++n) {
        const float frame[2] = {static_cast<float>(n), 2.0f * n};
        updatePeakHold(PeakHold::Mean, hold.data(), ticks.data(), frame, 2, 0, n);
        if (n == 1) {
            EXPECT_EQ(hold, (std::vector<float>{1.0f, 2.0f}));
        }
    }
    EXPECT_FLOAT_EQ(hold[0], 5.5f);
    EXPECT_FLOAT_EQ(hold[1], 11.0f);
}

TEST(OscSpectrumMath, AutoHoldFollowsRisesAndDropsAfterASecondMaxKeepsTheTop)
{
    float hold[2] = {0.0f, 0.0f};
    std::uint32_t ticks[2] = {0, 0};
    const float high[2] = {50.0f, 50.0f};
    const float low[2] = {20.0f, 20.0f};
    // The rise is stamped at 100, so 1100 is exactly 1000 ms later and still holds; 1101 drops to
    // the current 20.
    updatePeakHold(PeakHold::Auto, hold, ticks, high, 2, 100, 0);
    updatePeakHold(PeakHold::Auto, hold, ticks, low, 2, 1100, 0);
    EXPECT_EQ(hold[0], 50.0f);
    updatePeakHold(PeakHold::Auto, hold, ticks, low, 2, 1101, 0);
    EXPECT_EQ(hold[0], 20.0f);

    float max[1] = {30.0f};
    updatePeakHold(PeakHold::Max, max, ticks, low, 1, 5000, 0);
    EXPECT_EQ(max[0], 30.0f);
    updatePeakHold(PeakHold::Max, max, ticks, high, 1, 5000, 0);
    EXPECT_EQ(max[0], 50.0f);
}

TEST(OscSpectrumMath, SonagramGreys)
{
    const struct {
        double a;
        int grey;
        const char *why;
    } rows[] = {
        {69.9, -1, "below the floor: background"},
        {70.0, 0, "the floor: white"},
        {105.0, 128, "half the range"},
        {140.0, 255, "exactly the top: black"},
        {200.0, 255, "above the top"},
        {-std::numeric_limits<double>::infinity(), -1, "an empty bin"},
    };
    // Background needs an index outside the grey scale, since 0 is already taken by white.
    for (const auto &row : rows)
        EXPECT_EQ(greyIndex(row.a, 70.0, 70.0), row.grey) << row.why;
    EXPECT_EQ(greyIndex(70.0, 70.0, 0.0), 255) << "a range of 0 has only black above the floor";
}

TEST(OscSpectrumMath, BinPositionsOfEachScale)
{
    const double binHz = 44100.0 / 4096.0;
    const int bins = drawnBins(4096, 22050.0, 44100);
    EXPECT_EQ(bins, 2048);
    for (FreqScale scale : {FreqScale::Lin, FreqScale::Log, FreqScale::Bark}) {
        const BinAxis axis{scale, 100, 500, bins, binHz};
        EXPECT_EQ(axis.x(0), 100) << static_cast<int>(scale);
        EXPECT_LE(axis.x(bins), 600) << static_cast<int>(scale);
        EXPECT_GE(axis.x(bins), 598) << static_cast<int>(scale);
        // 2048 bins share 500 columns, so neighbours may fall on the same x but may not go
        // backwards.
        for (int i = 1; i < bins; ++i)
            ASSERT_LE(axis.x(i - 1), axis.x(i)) << static_cast<int>(scale) << " bin " << i;
    }
    // Log: 1000 Hz sits where ln(1000 / 15.625) puts it on a ln(22050 / 15.625) wide axis.
    const BinAxis log{FreqScale::Log, 0, 1000, bins, binHz};
    const int at1k = log.x(static_cast<int>(std::lround(1000.0 / binHz)));
    // 1000 / 15.625 is 64, so the target is 1000 * 4.159 / 7.252, about 573. The nearest bin, 93,
    // lies at 1001.3 Hz, and columns are whole pixels, hence the tolerance.
    EXPECT_NEAR(at1k, 1000.0 * std::log(64.0) / std::log(22050.0 / 15.625), 2.0);
    EXPECT_NEAR(barkZ(1000.0), 8.5, 0.1);
}

TEST(OscSpectrumMath, LevelRowsClampToThePanel)
{
    // The bottom, 80, is exclusive, so a level below the range lands in row 79.
    EXPECT_EQ(levelY(60.0, 70.0, 140.0, 10, 80), 79);
    EXPECT_EQ(levelY(150.0, 70.0, 140.0, 10, 80), 10);
    EXPECT_EQ(levelY(105.0, 70.0, 140.0, 10, 80), 44);
    EXPECT_EQ(levelY(70.0, 70.0, 70.0, 10, 80), 79) << "an empty range divides by nothing";
}

TEST(OscSpectrumMath, PitchIsTheStrongestPeakRefined)
{
    std::vector<float> a(64, -10.0f);
    a[10] = 30.0f; // a lower peak
    a[19] = 40.0f;
    a[20] = 50.0f;
    a[21] = 45.0f;
    // Bin 21 is higher than bin 19, so the peak moves right: -5 / (4 * -7.5) is 1/6 of a bin, and
    // 20.167 * 62.5 Hz is about 1260.4 Hz.
    const double offset = (40.0 - 45.0) / (4.0 * ((40.0 + 45.0) / 2.0 - 50.0));
    EXPECT_NEAR(spectrumPitch(a.data(), 64, 8000.0, 128), (20.0 + offset) * 8000.0 / 128.0, 1e-9);

    std::vector<float> flat(64, -10.0f); // no peak above 0: no pitch rather than bin 1's 62.5 Hz
    EXPECT_EQ(spectrumPitch(flat.data(), 64, 8000.0, 128), kNoPitch);
}

} // namespace
} // namespace osc
