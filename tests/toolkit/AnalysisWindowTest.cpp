/*
 * Fills buffers through sfMakeWindow and compares them with hand-picked samples, with the Hann
 * formula and with whole triangles, then checks the RMS and peak of small arrays against known
 * results. Each window buffer starts out full of -7, a value no expected sample has, so a sample
 * the call leaves unwritten fails instead of passing by chance.
 */
#include "toolkit/AnalysisWindow.h"
#include "toolkit/BlockLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct WindowSample {
    int len;
    int count;
    int type;
    int index;
    double expected;
    const char *why;
};

// A window of count samples starts at d = (len - count) / 2. For len 10 and count 6 that gives d =
// 2, so the peak half a window later lands on index 5; for 1024 and 512, d = 256 and the peak is
// at 512.
const WindowSample kWindowSamples[] = {
    {1024, 512, 2, 0, 0.0, "Hann in a longer buffer: zeros before it"},
    {1024, 512, 2, 255, 0.0, "last zero before the window"},
    {1024, 512, 2, 256, 0.0, "the periodic Hann starts at its minimum"},
    {1024, 512, 2, 512, 1.0, "its maximum sits at the buffer's centre"},
    {1024, 512, 2, 768, 0.0, "zeros after the window"},
    {1024, 512, 2, 1023, 0.0, "zeros up to the end"},
    {10, 6, 2, 1, 0.0, "odd padding: d = 2"},
    {10, 6, 2, 5, 1.0, "6-point Hann peak at d + 3"},
    {8, 8, 5, 0, 0.00006, "Blackman-Harris first value"},
    {8, 8, 3, 0, 0.08, "Hamming first value"},
    {8, 8, 4, 0, 0.0068787618, "exact Blackman first value"},
    {8, 8, 4, 4, 1.0, "exact Blackman peak"},
    {1024, 512, 0, 0, 1.0, "rectangle ignores count: no zero padding"},
    {1024, 512, 0, 1023, 1.0, "rectangle fills to the end"},
    {16, 4, 7, 0, 1.0, "an unknown type fills every sample with 1"},
    {16, 4, -1, 15, 1.0, "so does a negative type"},
    {16, 0, 2, 8, 1.0, "count 0 uses the whole buffer"},
    {16, 17, 2, 8, 1.0, "count above len uses the whole buffer"},
};

TEST(AnalysisWindow, SamplesFollowTheShapeAndCentring)
{
    for (const WindowSample &row : kWindowSamples) {
        std::vector<float> w(static_cast<std::size_t>(row.len), -7.0f);
        sfMakeWindow(w.data(), row.len, row.count, row.type);
        EXPECT_NEAR(w[static_cast<std::size_t>(row.index)], row.expected, 1e-6) << row.why;
    }
}

TEST(AnalysisWindow, HannCentredInLongerBufferIsWholeWindow)
{
    std::vector<float> w(1024, -7.0f);
    sfMakeWindow(w.data(), 1024, 512, 2);
    // Dividing by 512 rather than 511 makes the window periodic: j = 256, which is k = 512, gives
    // exactly 1, and no second zero ends the window at j = 511.
    for (int k = 0; k < 1024; ++k) {
        const int j = k - 256;
        const double expected = (j >= 0 && j < 512) ? 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * j / 512) : 0.0;
        ASSERT_NEAR(w[static_cast<std::size_t>(k)], expected, 1e-6) << "sample " << k;
    }
}

// The flank rises by 2k / N. For N = 8 sample 3 would be 0.75, but both middle samples are
// expected at 1; for N = 9 the single middle sample stays at 8/9 and nothing reaches 1.
TEST(AnalysisWindow, TriangleMirrorsWithBothMiddleSamplesAtOne)
{
    const struct {
        int len;
        std::vector<float> expected;
    } rows[] = {
        {8, {0.0f, 0.25f, 0.5f, 1.0f, 1.0f, 0.5f, 0.25f, 0.0f}},
        {9, {0.0f, 2.0f / 9, 4.0f / 9, 6.0f / 9, 8.0f / 9, 6.0f / 9, 4.0f / 9, 2.0f / 9, 0.0f}},
    };
    for (const auto &row : rows) {
        std::vector<float> w(static_cast<std::size_t>(row.len), -7.0f);
        sfMakeWindow(w.data(), row.len, row.len, 1);
        for (std::size_t k = 0; k < w.size(); ++k)
            EXPECT_NEAR(w[k], row.expected[k], 1e-7) << "N = " << row.len << ", sample " << k;
    }
}

TEST(AnalysisWindow, EmptyBufferIsLeftAlone)
{
    float guard = -7.0f;
    // A length of 0 comes with a valid pointer and a null pointer with a valid length, so each
    // condition has to stop the call by itself.
    sfMakeWindow(&guard, 0, 0, 2);
    sfMakeWindow(nullptr, 8, 8, 2);
    EXPECT_EQ(guard, -7.0f);
}

TEST(BlockLevel, RmsAndPeak)
{
    const float threeFour[] = {3.0f, -4.0f};
    const float zeros[] = {0.0f, 0.0f, 0.0f};
    const float mixed[] = {-3.0f, 2.0f, -0.5f};
    // The last argument chooses the scale: 0 gives the root of (9 + 16) / 2, 1 gives ten times the
    // logarithm of that mean square. On the dB scale a result of 0 is therefore ambiguous:
    // silence, no samples, or a mean square of 1.
    EXPECT_NEAR(sfRmsFloat(threeFour, 2, 0), 3.5355339, 1e-6) << "root of the mean square 12.5";
    EXPECT_NEAR(sfRmsFloat(threeFour, 2, 1), 10.9691001, 1e-6) << "10 log10 12.5";
    EXPECT_EQ(sfRmsFloat(zeros, 3, 1), 0.0) << "silence is 0 dB, not minus infinity";
    EXPECT_EQ(sfRmsFloat(threeFour, 0, 1), 0.0) << "no samples: no division by zero";
    EXPECT_EQ(sfPeakAbs(mixed, 3), 3.0) << "a negative peak counts by its magnitude";
    EXPECT_EQ(sfPeakAbs(mixed, 0), 0.0) << "no samples: nothing read";
}

} // namespace
