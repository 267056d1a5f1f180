// The sonagram against a plain DFT of the same frames: column positions,
// RMS, levels, floor and grey indices, and the edges (short tasks, frames past
// the end, sampling rates below 2 Fmax, values a profile lets through).
#include "SonagramComputation.h"
#include "TestSound.h"
#include "UsableParams.h"
#include "resources/son/AnalysisTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace {

// With a 64-point FFT a bin is 125 Hz wide at this rate, so a 1000 Hz tone falls exactly on bin 8.
constexpr int kRate = 8000;

// The Floor of 70 is only a start value: the computation replaces it with the loudest level less
// Range, as the tests check.
SfSpecParams hannParams(int lfft, int lwdw, int range, float fmax)
{
    SfSpecParams p;
    p.Lfft = lfft;
    p.Lwdw = lwdw;
    p.IWin = 2;
    p.Range = range;
    p.Fmax = fmax;
    p.Floor = 70;
    return p;
}

// The sonagram as the formulas describe it, column by column.
struct Reference {
    // The vectors share the column index. A bin of zero power stays at minus infinity in levels,
    // whereas a column of zero energy reads the silence level in rms.
    std::vector<int64_t> frames;
    std::vector<double> rms;
    std::vector<std::vector<double>> levels; // [column][bin]
    // Starts at minus infinity so that the first level with energy replaces it, even a negative
    // one.
    double maxLevel = -std::numeric_limits<double>::infinity();
};

// Takes p as it stands, without limiting anything, so callers must pass values the computation
// would leave unchanged. The height comes from the sonagram under test.
Reference reference(const TestSound &sound, const SfAnalysisRegion &region, const SfSpecParams &p, int width,
                    int height)
{
    Reference ref;
    const std::vector<double> w = referenceWindow(p.Lfft, p.Lwdw, p.IWin);
    for (int i = 0; i < width; ++i) {
        const double len = double(region.end - region.start);
        // Adding 0.5 before the cast rounds to the nearest frame. For region 100 .. 110 and 20
        // columns, column 1 gives 0.5 + 100 + 0.5 = 101. The division is done in double, or the
        // step of half a frame would become 0.
        const auto frame = static_cast<int64_t>(i * (len / width) + region.start + 0.5);
        const std::vector<double> x = windowedFrame(sound, frame, region.channel, w);
        double squares = 0;
        for (double v : x)
            squares += v * v;
        // Divided by Lfft even where the window is shorter: 48 weighted samples in a 64-point
        // frame still count as a mean over 64.
        const double mean = squares / p.Lfft;
        ref.frames.push_back(frame);
        ref.rms.push_back(mean > 0 ? 10 * std::log10(mean) : son_analysis::kSilenceDb);
        std::vector<double> column;
        // Only the lowest height bins are computed, so maxLevel is the loudest level among the
        // rows shown, not in the whole spectrum.
        for (double power : dftPower(x, height)) {
            column.push_back(10 * std::log10(power));
            ref.maxLevel = std::max(ref.maxLevel, column.back());
        }
        ref.levels.push_back(column);
    }
    return ref;
}

TEST(Sonagram, MatchesAPlainDftColumnByColumn)
{
    const TestSound sound("tones.wav", tones(4000, 2, kRate, 1000.0, 12000.0, 2500.0, 300.0), 2, kRate);
    // Channel 1 is the second of two, so mixing up the interleaved samples would show. The window
    // of 48 in an FFT of 64 likewise tells the two lengths apart.
    const SfAnalysisRegion region{100, 3900, 1};
    const SfSpecParams params = hannParams(64, 48, 60, 4000.0f);
    const int width = 25;
    const SfSonagram son = sfComputeSonagram(sound.source(), region, params, width);
    ASSERT_EQ(son.status, SfAnalysisStatus::Done);
    ASSERT_EQ(son.width, width);
    ASSERT_EQ(son.height, 32); // 64 * 4000 / 8000
    const Reference ref = reference(sound, region, params, width, son.height);

    EXPECT_NEAR(son.params.maxLevel, ref.maxLevel, 1e-3);
    EXPECT_EQ(son.params.Floor, static_cast<int>(son.params.maxLevel - 60.0f));
    // The grey steps start from the unrounded floor; params.Floor has lost its fraction in the
    // cast to int and would shift the indices.
    const double floorLevel = ref.maxLevel - 60;
    for (int c = 0; c < width; ++c) {
        EXPECT_EQ(sfSonagramColumnFrame(c, width, region), ref.frames[c]);
        EXPECT_NEAR(son.rms[c], ref.rms[c], 1e-4) << "column " << c;
        int darkestRow = 0;
        for (int r = 0; r < son.height; ++r) {
            // The image is stored row by row from the top, while levels counts bins from the
            // lowest frequency. Hence the flip below: in 32 rows, row 31 shows bin 0 and row 23
            // shows bin 8.
            const uint8_t index = son.indices[static_cast<size_t>(r * width + c)];
            if (index > son.indices[static_cast<size_t>(darkestRow * width + c)])
                darkestRow = r;
            const double v = ref.levels[c][static_cast<size_t>(son.height - 1 - r)];
            // Range is spread over 256 steps, so a level 30 dB above the floor gives 128. The
            // loudest level gives 256, which does not fit a byte and is held at 255.
            const double exact = v <= floorLevel ? 0.0 : std::min(255.0, 256.0 / 60 * (v - floorLevel));
            // Float rounding may tip a value lying on a step to the next one.
            const double tolerance = std::fabs(exact - std::round(exact)) < 1e-3 ? 1.0 : 0.0;
            EXPECT_NEAR(index, std::floor(exact), tolerance) << "column " << c << " row " << r;
        }
        // The 1000 Hz tone lies in bin 8, drawn 8 rows above the bottom.
        EXPECT_EQ(darkestRow, son.height - 1 - 8) << "column " << c;
    }
}

TEST(Sonagram, LoudestPixelIs255AndFloorIsIndexZero)
{
    const TestSound sound("loud.wav", tones(2000, 1, kRate, 1000.0, 20000.0), 1, kRate);
    const SfSonagram son = sfComputeSonagram(sound.source(), {0, 1900, 0}, hannParams(64, 64, 50, 4000.0f), 10);
    ASSERT_EQ(son.status, SfAnalysisStatus::Done);
    const size_t cells = static_cast<size_t>(son.width * son.height);
    // The loudest level sets the top of the scale, so at least one cell must reach 255 whatever
    // the sound's level.
    EXPECT_EQ(*std::max_element(son.indices.get(), son.indices.get() + cells), 255);

    struct Case {
        float v;
        uint8_t index;
        const char *why;
    };
    const double floorLevel = 40.0;
    // 5.12 steps per dB. The fifth case lies 7.5 steps above the floor and must give 7.
    const double scale = 256.0 / 50;
    const Case cases[] = {
        {40.0f, 0, "a value at the floor is index 0"},
        {-std::numeric_limits<float>::infinity(), 0, "a silent bin is index 0"},
        {10.0f, 0, "below the floor"},
        {90.0f, 255, "the maximum itself reaches 256 and takes 255"},
        {40.0f + 50.0f / 256 * 7.5f, 7, "truncated, not rounded"},
        {1000.0f, 255, "never above 255"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sfGreyIndex(c.v, floorLevel, scale), c.index) << c.why;
}

TEST(Sonagram, TaskShorterThanTheWidthRepeatsFramePositions)
{
    const TestSound sound("short.wav", tones(400, 1, kRate, 700.0, 9000.0, 1900.0, 4000.0), 1, kRate);
    // Ten frames over 20 columns advance by half a frame a column, so neighbours share a position.
    const SfAnalysisRegion region{100, 110, 0};
    const SfSpecParams params = hannParams(32, 32, 70, 4000.0f);
    const SfSonagram son = sfComputeSonagram(sound.source(), region, params, 20);
    ASSERT_EQ(son.status, SfAnalysisStatus::Done);
    const Reference ref = reference(sound, region, params, 20, son.height);
    // Frames 100, 101, 101, 102, 102, ...: i / 2 + 100.5 truncated.
    const int64_t expected[] = {100, 101, 101, 102, 102, 103};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(sfSonagramColumnFrame(i, 20, region), expected[i]);
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(son.rms[i], ref.rms[static_cast<size_t>(i)], 1e-4) << "column " << i;
    // Both columns start at frame 101, so they must agree exactly, without a tolerance.
    EXPECT_EQ(son.rms[1], son.rms[2]);
}

TEST(Sonagram, FramesPastTheEndReadAsZerosNotAsTrailingChunks)
{
    // A loud chunk follows the sound data; columns near the end must not see it.
    const TestSound sound("tail.wav", tones(1000, 1, kRate, 500.0, 3000.0), 1, kRate, true);
    // The region ends 100 frames after the sound data. The columns start at 900, 950, 1000 and
    // 1050: the second is part sound and part zeros, the last two lie wholly past the end.
    const SfAnalysisRegion region{900, 1100, 0};
    SfSpecParams params = hannParams(64, 64, 70, 4000.0f);
    // No taper, so a sample wrongly read past the end would count with its full weight.
    params.IWin = 0;
    const SfSonagram son = sfComputeSonagram(sound.source(), region, params, 4);
    ASSERT_EQ(son.status, SfAnalysisStatus::Done);
    const Reference ref = reference(sound, region, params, 4, son.height);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(son.rms[i], ref.rms[static_cast<size_t>(i)], 1e-4) << "column " << i;
    EXPECT_EQ(son.rms[3], float(son_analysis::kSilenceDb)) << "frames 1050.. lie wholly past the end: silence";
    // Index 3 is the top row of the last column.
    EXPECT_EQ(son.indices[3], 0) << "and draw white";
}

TEST(Sonagram, NyquistLimitsFmaxAndTheHeight)
{
    const TestSound sound("r22050.wav", tones(3000, 1, 22050, 3000.0, 8000.0), 1, 22050);
    // Fmax 16000 is cut to half the rate, 11025, and the height follows from the cut value: 256 *
    // 11025 / 22050 = 128. From the uncut value it would run past the bins up to Nyquist.
    const SfSonagram son = sfComputeSonagram(sound.source(), {0, 2000, 0}, hannParams(256, 256, 70, 16000.0f), 8);
    ASSERT_EQ(son.status, SfAnalysisStatus::Done);
    EXPECT_EQ(son.params.Fmax, 11025.0f);
    EXPECT_EQ(son.params.Fmin, 0.0f);
    EXPECT_EQ(son.height, 128);
}

TEST(Sonagram, ValuesAProfileLetsThroughGiveADefinedImage)
{
    // A DC offset gives the lowest row something to show.
    const TestSound sound("odd.wav", tones(3000, 1, kRate, 1000.0, 8000.0, 0.0, 500.0), 1, kRate);
    struct Case {
        int lfft, lwdw, range;
        float fmax;
        int wantLfft, wantLwdw, wantRange, wantHeight;
        const char *why;
    };
    // The height is Lfft * Fmax / rate, at least 1: 64 * 50 / 8000 = 0.4 would leave no row. Lfft
    // 3000 is 952 from 2048 but 1096 from 4096. Limiting Lfft comes before limiting Lwdw, so 4000
    // ends at 2048.
    const Case cases[] = {
        {64, 64, 0, 4000.0f, 64, 64, 1, 32, "Range 0 would divide by zero: 1 dB"},
        {64, 64, -20, 4000.0f, 64, 64, 1, 32, "a negative Range would invert the levels"},
        {64, 64, 70, 50.0f, 64, 64, 70, 1, "Fmax below one bin keeps one row"},
        {64, 64, 70, -3.0f, 64, 64, 70, 1, "a negative Fmax keeps one row"},
        {1000, 1000, 70, 4000.0f, 1024, 1000, 70, 512, "Lfft 1000: the nearest power of two"},
        {3000, 4000, 70, 4000.0f, 2048, 2048, 70, 1024, "Lfft 3000 is nearer 2048; Lwdw at most Lfft"},
        {0, 0, 70, 4000.0f, 16, 16, 70, 8, "Lfft 0: the shortest FFT"},
    };
    for (const Case &c : cases) {
        SfSpecParams p = hannParams(c.lfft, c.lwdw, c.range, c.fmax);
        const SfSonagram son = sfComputeSonagram(sound.source(), {0, 2000, 0}, p, 6);
        ASSERT_EQ(son.status, SfAnalysisStatus::Done) << c.why;
        EXPECT_EQ(son.params.Lfft, c.wantLfft) << c.why;
        EXPECT_EQ(son.params.Lwdw, c.wantLwdw) << c.why;
        EXPECT_EQ(son.params.Range, c.wantRange) << c.why;
        EXPECT_EQ(son.height, c.wantHeight) << c.why;
        // Holds for the one-row images too, because the scale is set by the rows shown: the 1000
        // Hz tone outside them does not push the remaining row down.
        EXPECT_EQ(*std::max_element(son.indices.get(), son.indices.get() + son.width * son.height), 255) << c.why;
    }
}

TEST(Sonagram, SilenceGivesAWhiteImageAndTheSilenceLevel)
{
    const TestSound sound("silence.wav", std::vector<int16_t>(2000, 0), 1, kRate);
    const SfSonagram son = sfComputeSonagram(sound.source(), {0, 2000, 0}, hannParams(64, 64, 70, 4000.0f), 5);
    ASSERT_EQ(son.status, SfAnalysisStatus::Done);
    // With no energy there is no loudest level; 0 stands in for minus infinity, which keeps Floor
    // finite at 0 - 70.
    EXPECT_EQ(son.params.maxLevel, 0.0f);
    EXPECT_EQ(son.params.Floor, -70);
    // 5 columns by 64 * 4000 / 8000 = 32 rows.
    EXPECT_TRUE(std::all_of(son.indices.get(), son.indices.get() + 5 * 32, [](uint8_t v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(son.rms.get(), son.rms.get() + 5,
                            [](float v) { return v == float(son_analysis::kSilenceDb); }));
}

// Digital silence reads below every column with energy, however quiet: a
// sample of 1 in every 16 (-12 dB through a rectangle) around silence, a
// lone 1 that only the edge of one frame sees, and a level of exactly 0 dB
// (mean square 1), which the silence must not share.
TEST(Sonagram, SilentColumnsReadBelowQuietOnes)
{
    // Columns start every 1536 / 24 = 64 frames. The ones at 0, 16, .. 368 put four in each of
    // columns 0 .. 5, and column 6 starts at 384, just after them.
    std::vector<int16_t> samples(1600, 0);
    for (size_t n = 0; n < 384; n += 16)
        samples[n] = 1;
    // 831 = 12 * 64 + 63, the last sample of column 12; column 13 starts one frame later and must
    // not see it.
    samples[831] = 1;
    for (size_t n = 1200; n < 1600; ++n)
        samples[n] = static_cast<int16_t>(n % 2 ? 1 : -1);
    const TestSound sound("quiet.wav", samples, 1, kRate);
    SfSpecParams p = hannParams(64, 64, 70, 4000.0f);
    // A taper would weigh down the sample at the frame's edge and change the mean squares counted
    // below.
    p.IWin = 0;
    const SfSonagram son = sfComputeSonagram(sound.source(), {0, 1536, 0}, p, 24); // frames 0, 64, ...
    ASSERT_EQ(son.status, SfAnalysisStatus::Done);
    const float silence = float(son_analysis::kSilenceDb);
    struct Case {
        int column;
        float level;
        const char *why;
    };
    // Four ones in 64 samples give about -12.04 dB, a single one about -18.06 dB.
    const Case cases[] = {
        {0, float(10 * std::log10(4.0 / 64)), "quiet: four samples of 1 in 64"},
        {6, silence, "digital silence"},
        {12, float(10 * std::log10(1.0 / 64)), "a lone sample of 1 at the frame's end"},
        {13, silence, "silence again"},
        {20, 0.0f, "mean square 1: 0 dB, not silence"},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(son.rms[c.column], c.level, 1e-4) << c.why;
    // Covers the columns not listed above, such as 18, where the alternating samples fill only the
    // last 16 places.
    for (int i = 0; i < son.width; ++i) {
        if (son.rms[i] != silence) {
            EXPECT_GT(son.rms[i], silence) << "column " << i;
        }
    }
}

TEST(Sonagram, RefusesWhatItCannotRead)
{
    const TestSound sound("mono.wav", tones(500, 1, kRate, 1000.0, 8000.0), 1, kRate);
    const SfSpecParams p = hannParams(64, 64, 70, 4000.0f);
    // In turn: a channel the mono file does not have, a width of 0 and a rate of 0. The last two
    // would otherwise be divisors.
    EXPECT_EQ(sfComputeSonagram(sound.source(), {0, 400, 1}, p, 5).status, SfAnalysisStatus::Unreadable);
    EXPECT_EQ(sfComputeSonagram(sound.source(), {0, 400, 0}, p, 0).status, SfAnalysisStatus::Unreadable);
    // A copy, so the sound's own source keeps its rate.
    SfAnalysisSource noRate = sound.source();
    noRate.sr = 0;
    EXPECT_EQ(sfComputeSonagram(noRate, {0, 400, 0}, p, 5).status, SfAnalysisStatus::Unreadable);
}

TEST(Sonagram, ProgressCountsColumnsAndCancelStops)
{
    const TestSound sound("progress.wav", tones(5000, 1, kRate, 1000.0, 8000.0), 1, kRate);
    const SfSpecParams p = hannParams(64, 64, 70, 4000.0f);
    SfAnalysisProgress progress;
    ASSERT_EQ(sfComputeSonagram(sound.source(), {0, 4000, 0}, p, 40, &progress).status, SfAnalysisStatus::Done);
    // Progress counts columns, so a finished run has done equal to total and to the width.
    EXPECT_EQ(progress.done(), 40);
    EXPECT_EQ(progress.total(), 40);

    SfAnalysisProgress cancelled;
    // Requested before the start, so the outcome does not depend on timing: no column is counted
    // and no image is returned. Callers must look at status before they read indices.
    cancelled.requestCancel();
    const SfSonagram son = sfComputeSonagram(sound.source(), {0, 4000, 0}, p, 40, &cancelled);
    EXPECT_EQ(son.status, SfAnalysisStatus::Cancelled);
    EXPECT_EQ(son.indices, nullptr);
    EXPECT_EQ(cancelled.done(), 0);
}

} // namespace
