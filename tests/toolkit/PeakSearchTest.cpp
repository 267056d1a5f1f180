/*
 * Runs small tables of arrays and hand-worked results through the peak helpers, then takes two
 * short spectra through zeroing, summing and scaling to get their mean. The tables put ordinary
 * values beside edge cases such as array ends, plateaus and out-of-range start indices. Each row
 * carries its own reason or input, so a failure inside a loop names the row at fault.
 */
#include "toolkit/RadixTwoFft.h"
#include "toolkit/PeakSearch.h"
#include "toolkit/AverageOfSpectra.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

TEST(PeakSearch, ParabolaOffset)
{
    // Put into the parabola formula, minus infinity gives infinity over infinity, a NaN that would
    // fail the comparison with 0.
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        std::vector<float> v;
        int i;
        double expected;
        const char *why;
    } rows[] = {
        {{1, 2, 1}, 1, 0.0, "symmetric neighbours: vertex on the bin"},
        {{1, 2, 1.5f}, 1, 0.1666667, "0.5 (1 - 1.5) / (1 - 4 + 1.5)"},
        {{2, 2, 1}, 1, -0.5, "equal left neighbour: half a bin left"},
        {{1, 2, 1}, 0, 0.0, "no left neighbour"},
        {{1, 2, 1}, 2, 0.0, "no right neighbour"},
        {{2, 1, 2}, 1, 0.0, "a valley is no peak"},
        {{-inf, 0, -1}, 1, 0.0, "an empty dB bin beside the peak gives no vertex"},
    };
    for (const auto &row : rows)
        EXPECT_NEAR(sfPeakOffset(row.v.data(), static_cast<int>(row.v.size()), row.i), row.expected, 1e-6)
            << row.why;
}

TEST(PeakSearch, NextPeakStepsFromPeakToPeak)
{
    // The peaks are the 5 at index 1 and the 7 at index 4.
    const std::vector<float> v = {0, 5, 1, 0, 7, 2};
    const std::vector<float> plateau = {0, 5, 5, 0};
    const struct {
        const std::vector<float> *values;
        int i;
        int dir;
        int expected;
        const char *why;
    } rows[] = {
        {&v, 0, 1, 1, "first peak upwards"},
        {&v, 1, 1, 4, "from a peak to the next"},
        {&v, 4, 1, 4, "no further peak: stays"},
        {&v, 5, -1, 4, "downwards from the end"},
        {&v, 4, -1, 1, "downwards from a peak"},
        {&v, 1, -1, 1, "nothing below the first peak"},
        {&v, 2, 0, 2, "dir 0 stays"},
        {&plateau, 0, 1, 0, "a plateau is no peak"},
        {&v, -5, 1, 1, "a start below the array reads nothing outside it"},
        {&v, 40, -1, 4, "nor does a start above it"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(sfNextPeak(row.values->data(), static_cast<int>(row.values->size()), row.i, row.dir), row.expected)
            << row.why;
}

TEST(PeakSearch, Log2IsTheHighestSetBit)
{
    // Zero has no set bit and shares the result 0 with 1; 1000 lies between 512 and 1024 and gives
    // 9.
    const struct {
        unsigned int n;
        int expected;
    } rows[] = {{0, 0}, {1, 0}, {2, 1}, {1000, 9}, {1024, 10}, {0x80000000u, 31}};
    for (const auto &row : rows)
        EXPECT_EQ(sfLog2(row.n), row.expected) << row.n;
}

TEST(AverageOfSpectra, ZeroAccumulateScaleGivesTheMean)
{
    const std::vector<float> a = {1, 2, 3};
    const std::vector<float> b = {3, 4, -3};
    // Starting from 9 shows that sfZero clears the buffer: without it the first mean would be (9 +
    // 1 + 3) / 2 = 6.5 instead of 2.
    std::vector<float> sum(3, 9.0f);
    sfZero(sum.data(), 3);
    sfAccumulate(sum.data(), a.data(), 3);
    sfAccumulate(sum.data(), b.data(), 3);
    std::vector<float> mean(3);
    sfScaleCopy(mean.data(), sum.data(), 3, 0.5f);
    EXPECT_EQ(mean, (std::vector<float>{2, 3, 0}));
}

} // namespace
