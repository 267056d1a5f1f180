/*
 * Checks the level arithmetic and the two timed displays that go with it. Peaks are sample
 * magnitudes, turned into dB against the full scale of the sample width or tested for overload.
 * LevelHold and ClipLamp keep state between calls and take the time as an argument, so their steps
 * depend on running in order.
 */
#include "osc/OscLevel.h"

#include "toolkit/TextFormat.h"

#include <gtest/gtest.h>

namespace osc {
namespace {

TEST(OscLevel, LevelsOfSixteenBitBlocks)
{
    const double fs = fullScale(2);
    EXPECT_EQ(formatC("%.2f", -fs), "-87.30") << "the maximum readout after a start";
    // Zero has no logarithm, yet silence reads -90.309, which is 20 log10(1 / 32768), the level of
    // a single step.
    const struct {
        double peak;
        const char *shown;
        const char *why;
    } rows[] = {
        {0.0, "-90.309", "digital silence"},
        {32767.0, "-0.000", "full-scale sine"},
        {32768.0, "0.000", "the negative extreme"},
        {1e6, "0.000", "levels above 0 show 0"},
        {16384.0, "-6.021", "half scale"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(formatC("%.3f", peakLevel(row.peak, fs)), row.shown) << row.why;
    EXPECT_EQ(formatC("%.2f", peakLevel(32767.0, fs)), "-0.00");
}

TEST(OscLevel, OverloadIsBeyondTheLargestPositiveValue)
{
    EXPECT_TRUE(isOverload(32768.0, 2));
    EXPECT_FALSE(isOverload(32767.0, 2));
    EXPECT_TRUE(isOverload(128.0, 1));
    EXPECT_FALSE(isOverload(127.0, 1));
    EXPECT_TRUE(isOverload(8388608.0, 3));
}

TEST(OscLevel, HoldMarkerStaysASecondThenDropsToTheCurrentLevel)
{
    LevelHold hold{-90.0, 0};
    const struct {
        double current;
        std::uint32_t now;
        double shown;
    } steps[] = {
        {-10.0, 100, -10.0},  // raised at once
        {-20.0, 600, -10.0},  // held
        {-20.0, 1100, -10.0}, // exactly 1000 ms: still held
        {-20.0, 1101, -10.0}, // shown once more, then dropped
        {-30.0, 1200, -20.0}, // the level it dropped to
        {-5.0, 1300, -5.0},
    };
    // update returns the held level before letting go of it: at 1101 it still gives -10 but stores
    // -20, which the call at 1200 shows although its own level is -30.
    for (const auto &step : steps)
        EXPECT_EQ(hold.update(step.current, step.now), step.shown) << step.now;
}

TEST(OscLevel, ClipLampStaysLitThreeSecondsAfterTheLastOverload)
{
    ClipLamp lamp;
    const struct {
        bool overload;
        std::uint32_t now;
        LampChange change;
    } steps[] = {
        {true, 10, LampChange::Lit},     {false, 2000, LampChange::None}, {true, 2500, LampChange::Lit},
        {false, 5500, LampChange::None}, {false, 5501, LampChange::Dark}, {false, 6000, LampChange::None},
    };
    // A new overload restarts the three seconds and reports Lit again: 2500 + 3000 = 5500 is still
    // lit, 5501 goes dark.
    for (const auto &step : steps)
        EXPECT_EQ(lamp.update(step.overload, step.now), step.change) << step.now;
}

} // namespace
} // namespace osc
