// Hz2Name: note names, octave numbers and the deviation in cents.
#include "OruxDsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The text and its closing zero must fit in these 32 bytes, because name() checks that the byte
// after them is unchanged.
constexpr size_t textRoom = 32;
constexpr char guardByte = '#';

struct NameCase {
    float f, ref;
    int english;
    const char *text;
};

std::string name(float f, float ref, int english, double *dev)
{
    // The eight spare bytes keep a short overrun inside the array, where the guard check can
    // report it.
    char text[textRoom + 8];
    std::memset(text, guardByte, sizeof text);
    *dev = Hz2Name(text, f, ref, english);
    EXPECT_EQ(text[textRoom], guardByte) << "text overran its room";
    return text;
}

} // namespace

TEST(Hz2Name, NamesAndOctaves)
{
    // Cents count from the nearest semitone: 100 Hz lies 25.65 semitones below 440 Hz, so the note
    // is 26 below A4, which is G2, and 35 cents remain. With english 0 the octave number is three
    // lower, Bb becomes B and B becomes H. Exact octaves keep a rounding residue of about 2.8e-05
    // cents per octave, which reaches 0.00011 four octaves down at 27.5 Hz.
    const NameCase cases[] = {
        {440, 440, 1, "A4+0cent\t"},
        {440, 440, 0, "A1+0cent\t"},
        {261.63f, 440, 1, "C4+0.029cent\t"},
        {261.63f, 440, 0, "C1+0.029cent\t"},
        {466.16f, 440, 1, "Bb4-0.014cent\t"},
        {466.16f, 440, 0, "B1-0.014cent\t"},
        {100, 440, 1, "G2+35cent\t"},
        {100, 440, 0, "G-1+35cent\t"},
        {880, 440, 1, "A5-2.8e-05cent\t"},
        {452, 440, 1, "A4+47cent\t"},
        // Around the octave change at C.
        {220, 440, 1, "A3+2.8e-05cent\t"},
        {246.94f, 440, 1, "B3-0.012cent\t"},
        {246.94f, 440, 0, "H0-0.012cent\t"},
        {493.88f, 440, 1, "B4-0.012cent\t"},
        {523.25f, 440, 1, "C5-0.0037cent\t"},
        {415.3f, 440, 1, "G#4-0.02cent\t"},
        {432, 432, 1, "A4+0cent\t"},
        {27.5f, 440, 0, "A-3+0.00011cent\t"},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.f) + (c.english ? " english" : " german"));
        double dev = 0;
        EXPECT_EQ(name(c.f, c.ref, c.english, &dev), c.text);
    }
}

TEST(Hz2Name, ReturnsTheDeviation)
{
    double dev = 0;
    EXPECT_EQ(name(452, 440, 1, &dev), "A4+47cent\t");
    // The text shows two significant digits, while the returned value keeps the rest.
    EXPECT_NEAR(dev, 46.58, 0.01);
    EXPECT_EQ(name(16.4f, 440, 1, &dev), "C0+5.1cent\t");
    EXPECT_NEAR(dev, 5.117, 0.001);
    name(880, 440, 1, &dev);
    EXPECT_NEAR(dev, -2.79e-5, 0.01e-5);
}

TEST(Hz2Name, NoNameBelowSixteenHertzOrForBadInput)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The lower limit is exclusive: 16 Hz gets no name, while 16.4 Hz above gets C0.
    const NameCase cases[] = {
        {16, 440, 1, ""}, {0, 440, 1, ""},   {-440, 440, 1, ""}, {nan, 440, 1, ""},
        {inf, 440, 1, ""}, {440, 0, 1, ""},  {440, -440, 1, ""}, {440, nan, 0, ""},
        {440, inf, 0, ""},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.f) + " against " + std::to_string(c.ref));
        double dev = 1;
        EXPECT_EQ(name(c.f, c.ref, c.english, &dev), "");
        EXPECT_EQ(dev, 0);
    }
}

TEST(Hz2Name, ExtremeRatiosStayInTheirRoom)
{
    double dev = 0;
    // This ratio is about 2^277, far beyond the range of float, so it must not be formed in single
    // precision.
    const std::string high = name(std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), 0, &dev);
    EXPECT_FALSE(high.empty());
    // Half a semitone is the furthest a pitch can lie from its nearest note.
    EXPECT_LE(std::abs(dev), 50);
}
