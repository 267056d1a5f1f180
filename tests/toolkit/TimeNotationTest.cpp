/*
 * Pins the text that seconds and frame counts turn into, and the frame counts that typed times
 * turn into, with tables of input and exact result. Style 0 prints the seconds in a short form
 * without trailing zeros, style 1 with three decimals and two-digit leading fields. A last test
 * reads a typed decimal point while a comma locale is active.
 */
#include "toolkit/TimeNotation.h"

#include "CommaLocale.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(TimeNotation, SecondsInBothStyles)
{
    // Carrying is judged on the printed seconds, not on the stored value: 119.9999999 leaves
    // 59.9999999, which six digits print as 60, so the text must be 2m and not 1m60s.
    const struct {
        double seconds;
        int style;
        const char *expected;
        const char *why;
    } rows[] = {
        {3725.5, 0, "1h2m5.5s", "hours, minutes and seconds"},
        {3605.5, 0, "1h5.5s", "no minutes"},
        {3600.0, 0, "1h0m", "whole hour"},
        {3720.0, 0, "1h2m", "hours and minutes, no seconds"},
        {125.25, 0, "2m5.25s", "minutes and seconds"},
        {120.0, 0, "2m", "whole minutes"},
        {0.5, 0, "0.5s", "seconds only"},
        {0.0, 0, "0m", "zero"},
        {-0.5, 0, "0m", "negative time without minutes"},
        {-90.0, 0, "-1m", "negative minutes"},
        {1.2345678, 0, "1.23457s", "%g keeps six significant digits"},
        {119.9999999, 0, "2m", "seconds printing as 60 carry into the minutes"},
        {3599.9999999, 0, "1h0m", "and full minutes into the hours"},
        {3605.5, 1, "1h00m05.500s", "precise with hours"},
        {125.25, 1, "02m05.250s", "precise with minutes"},
        {0.5, 1, "0.500s", "precise seconds"},
        {119.9996, 1, "02m00.000s", "precise seconds rounding to 60 carry"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(sfSecondsToTime(row.seconds, row.style), row.expected) << row.why;
}

TEST(TimeNotation, FramesAtTheirRate)
{
    // The largest unsigned count at 8000 is 536870.911875 s: 149 hours leave 470.911875 s, which
    // is 7 minutes and 50.9119 s. A rate of zero gives 0m.
    const struct {
        unsigned int frames;
        float sr;
        int style;
        const char *expected;
    } rows[] = {
        {0, 44100, 0, "0m"},
        {22050, 44100, 0, "0.5s"},
        {3969000, 44100, 0, "1m30s"},
        {158760000, 44100, 0, "1h0m"},
        {66150, 44100, 1, "1.500s"},
        {2734200, 44100, 1, "01m02.000s"},
        {5291999, 44100, 0, "2m"},
        {1, 44100, 0, "2.26757e-05s"},
        {4294967295u, 8000, 0, "149h7m50.9119s"},
        {44100, 0, 0, "0m"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(sfFramesToTime(row.frames, row.sr, row.style), row.expected)
            << row.frames << " frames at " << row.sr;
}

TEST(TimeNotation, TypedTimesToFrames)
{
    // With 130 zeros in front, the 7 lies beyond the 127 characters read, so the seconds add
    // nothing and only the 10 frames remain.
    const std::string longZeros(130, '0');
    const struct {
        std::string text;
        int expected;
        const char *why;
    } rows[] = {
        {"1.5s", 66150, "seconds"},
        {"1m2s", 2734200, "minutes and seconds add up"},
        {"2s100", 88300, "a trailing number counts as frames"},
        {"500", 500, "a bare number is frames"},
        {"0.5h", 79380000, "hours"},
        {"", 0, "empty text"},
        {"10f", 10, "explicit frames"},
        {"1M", 2646000, "unit letters in either case"},
        {"1m", 2646000, "lower case"},
        {"2.7f", 2, "frames take whole numbers"},
        {"nans", 0, "a not-a-number adds nothing"},
        {"1000h", INT_MAX, "the sum is clamped to the int range"},
        {longZeros + "7s10", 10, "only the first 127 characters before a unit are read"},
    };
    // At 44100 a text of 2s100 is 88200 + 100 frames, while 1000h would be 158760000000 and stops
    // at INT_MAX.
    for (const auto &row : rows)
        EXPECT_EQ(sfTimeToFrames(row.text, 44100.0f), row.expected) << row.why;
}

// Programs adopt the user's locale; a typed "1.5s" must not lose its
// decimals where the separator is a comma.
TEST(TimeToFrames, ReadsDecimalPointsUnderACommaLocale)
{
    // Has to stay in scope until the conversion below has run.
    const CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "cannot build a de_DE locale (Debian package locales)";
    EXPECT_EQ(sfTimeToFrames("1.5s", 44100.0f), 66150);
}

} // namespace
