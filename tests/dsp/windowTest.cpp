// makeWindow: shapes, centring in a longer buffer, degenerate lengths.
#include "OruxDsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// No window in these tests produces this value.
constexpr float guardValue = -7.0f;
constexpr int guardSlots = 3;

struct WindowCase {
    const char *what;
    int len, count, type;
    std::vector<float> expected;
};

// Runs makeWindow on a buffer with guard slots on both sides.
std::vector<float> window(int len, int count, int type)
{
    // A negative length is raised to 0 for the allocation only, leaving just the guards;
    // makeWindow still receives the original len.
    std::vector<float> buffer(static_cast<size_t>(std::max(len, 0)) + 2 * guardSlots, guardValue);
    makeWindow(buffer.data() + guardSlots, len, count, type);
    return buffer;
}

} // namespace

TEST(MakeWindow, ShapesAndPlacement)
{
    const float t7 = 2.0f / 7;
    // A shorter window starts at (len - count) / 2: six points in ten start at slot 2 and end at
    // slot 7, with zeros around them. The Hann rows follow 0.5 - 0.5 cos(2 pi j / N), which for N
    // = 4 gives 0, 0.5, 1, 0.5 without a closing zero. Types 7 and -1 ignore count and write ones
    // everywhere, unlike type 0, which leaves zeros outside its points.
    const WindowCase cases[] = {
        {"triangle N = 8: both middle samples 1", 8, 8, 1, {0, 0.25, 0.5, 1, 1, 0.5, 0.25, 0}},
        {"triangle N = 9", 9, 0, 1, {0, 2.f / 9, 4.f / 9, 6.f / 9, 8.f / 9, 6.f / 9, 4.f / 9, 2.f / 9, 0}},
        {"triangle of 7 in 10 stays inside", 10, 7, 1, {0, 0, t7, 2 * t7, 3 * t7, 3 * t7, 2 * t7, t7, 0, 0}},
        {"rectangle of 4 in 6", 6, 4, 0, {0, 1, 1, 1, 1, 0}},
        {"Hann is periodic", 4, 4, 2, {0, 0.5, 1, 0.5}},
        {"6-point Hann centred in 10", 10, 6, 2, {0, 0, 0, 0.25, 0.75, 1, 0.75, 0.25, 0, 0}},
        {"count above len uses all", 4, 12, 2, {0, 0.5, 1, 0.5}},
        {"negative count uses all", 4, -1, 2, {0, 0.5, 1, 0.5}},
        {"Hamming", 4, 4, 3, {0.08f, 0.54f, 1, 0.54f}},
        {"exact Blackman", 4, 4, 4, {0.0068787f, 0.34974203f, 1, 0.34974203f}},
        {"type 7 fills everything with ones", 5, 2, 7, {1, 1, 1, 1, 1}},
        {"negative type fills with ones", 3, 1, -1, {1, 1, 1}},
        {"single point", 1, 1, 2, {0}},
    };
    for (const WindowCase &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> got = window(c.len, c.count, c.type);
        // The loops below index got by the size of expected, so a row with the wrong number of
        // values must stop here.
        ASSERT_EQ(got.size(), c.expected.size() + 2 * guardSlots);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(got[guardSlots + i], c.expected[i], 2e-7) << "at " << i;
        for (int g = 0; g < guardSlots; ++g) {
            EXPECT_EQ(got[g], guardValue);
            EXPECT_EQ(got[got.size() - 1 - g], guardValue);
        }
    }
}

TEST(MakeWindow, LongHannMatchesTheCosine)
{
    const std::vector<float> got = window(1024, 0, 2);
    // 37 shares no factor with 1024, so the steps do not keep landing on the same simple fractions
    // of the period.
    for (int j = 0; j < 1024; j += 37)
        EXPECT_NEAR(got[guardSlots + j], 0.5 - 0.5 * std::cos(2 * std::numbers::pi * j / 1024), 1e-6) << j;
}

TEST(MakeWindow, EmptyOrNegativeLengthWritesNothing)
{
    for (const int len : {0, -1, -100}) {
        for (const int type : {0, 1, 2, 7}) {
            // The buffer is all guards here, so comparing it whole detects a write on either side.
            EXPECT_EQ(window(len, 3, type), std::vector<float>(2 * guardSlots, guardValue));
        }
    }
}
