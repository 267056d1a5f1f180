/*
 * Checks three text formatters against tables of inputs and exact strings: note names for
 * frequencies, numbers with a decimal comma, and shortened paths. The rows concentrate on the
 * places where a result flips, such as the half-semitone, an exact rounding half or a path of
 * exactly the allowed length.
 */
#include "toolkit/CommaNumber.h"
#include "toolkit/NoteName.h"
#include "toolkit/ShortPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Frequency `cents` above the note `semitones` above A 440.
double pitch(int semitones, double cents)
{
    // A semitone is 100 cents and an octave 1200. pitch(-10, 51) lies 949 cents below A 440, which
    // is 49 below C4 at -900.
    return 440.0 * std::pow(2.0, (semitones * 100.0 + cents) / 1200.0);
}

// The nearest semitone gives the name and the rest the cents, with the octave number changing at
// C. German numbers are 3 lower, so A4 becomes A1, and B natural is written H. NaN needs its own
// row because it fails every ordered comparison, so a plain test for f <= 0 would let it through.
TEST(NoteName, NamesOctavesAndCents)
{
    const struct {
        double f;
        int german;
        const char *expected;
        const char *why;
    } rows[] = {
        {440.0, 0, "A4+0Cent", "the reference A"},
        {440.0, 1, "A1+0Cent", "German octave numbering"},
        {261.63, 0, "C4+0.029Cent", "middle C, two significant digits"},
        {261.63, 1, "C1+0.029Cent", "German middle C"},
        {27.5, 0, "A0+0Cent", "lowest piano key"},
        {452.0, 0, "A4+47Cent", "close to the half-semitone"},
        {466.16, 0, "Bb4-0.014Cent", "English B flat"},
        {466.16, 1, "B1-0.014Cent", "German B is B flat"},
        {8000.0, 0, "B8+21Cent", "English B"},
        {8000.0, 1, "H5+21Cent", "German H"},
        {pitch(-10, 51.0), 0, "C4-49Cent", "51 cents above B3 is named after C4"},
        {pitch(-10, 49.0), 0, "B3+49Cent", "49 cents above B3 stays B3"},
        {pitch(-22, 51.0), 1, "C0-49Cent", "German: C of octave 0 above H"},
        {0.12, 0, "", "below the lowest named octave"},
        {0.0, 0, "", "no frequency"},
        {-440.0, 0, "", "negative frequency"},
        {NAN, 0, "", "not a number"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(sfNoteName(row.f, 440.0, row.german), row.expected) << row.why;
    EXPECT_EQ(sfNoteName(440.0, 0.0, 0), "") << "no reference pitch";
}

// 0.125 is exact in binary and thus a true half, which rounding to even would turn into 0,12. For
// 1e20 the value scaled by 100 no longer fits a 64-bit integer.
TEST(CommaNumber, RoundsHalvesAwayFromZero)
{
    const struct {
        double x;
        int decimals;
        const char *expected;
        const char *why;
    } rows[] = {
        {1.05, 3, "1,050", "zero-padded decimals"},
        {-23.45, 2, "-23,45", "negative value"},
        {1.9996, 3, "2,000", "rounding carries into the whole part"},
        {12.5, 1, "12,5", "one decimal"},
        {0.125, 2, "0,13", "an exact half goes away from zero"},
        {-0.125, 2, "-0,13", "also below zero"},
        {0.004, 2, "0,00", "rounds to zero"},
        {-0.004, 2, "0,00", "no sign on a value that rounds to zero"},
        {12.5, 0, "13", "no decimals: whole number, no comma"},
        {-2.5, 0, "-3", "no decimals below zero"},
        {3.0, -2, "3", "negative decimals count as none"},
        {1e20, 2, "100000000000000000000,00", "values beyond exact rounding keep their digits"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(sfCommaNumber(row.x, row.decimals), row.expected) << row.why;
}

// The limit n counts the characters kept from the end; the first character and the three dots come
// on top. A shortened path is thus n + 4 characters long: 25 gives 29. "Vögel/amsel.wav" is 15
// characters but 16 bytes, so counting bytes would cut it differently.
TEST(ShortPath, KeepsFirstCharacterAndTail)
{
    const struct {
        const char *path;
        int n;
        const char *expected;
        const char *why;
    } rows[] = {
        {"/home/ann/Birds/robin_song_2014.wav", 25, "/...Birds/robin_song_2014.wav", "35 characters to 25"},
        {"/home/ann/Birds/robin_song_2014.wav", 35, "/home/ann/Birds/robin_song_2014.wav", "exactly n: unchanged"},
        {"/tmp/a.wav", 40, "/tmp/a.wav", "short path unchanged"},
        {"/home/zoë/Vögel/amsel.wav", 9, "/...amsel.wav", "UTF-8 characters are never split"},
        {"/home/zoë/Vögel/amsel.wav", 15, "/...Vögel/amsel.wav", "a two-byte character counts once"},
        {"/tmp/a.wav", 0, "/...", "nothing of the tail"},
        {"", 3, "", "empty path"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(sfShortPath(row.path, row.n), row.expected) << row.why;
}

} // namespace
