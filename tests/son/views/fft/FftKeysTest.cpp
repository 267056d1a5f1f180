// The spectrum pane's key table and plot geometry, and the waveform pane's
// key table, without a screen.
#include "FftKeys.h"
#include "FftPlot.h"
#include "FftPrintPage.h"
#include "FftWaveKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Peaks at bins 3 (level 5) and 7 (level 9); bin 5 is a peak below the floor
// of -5 used below.
const std::vector<float> kSpectrum = {0, 1, 2, 5, 2, -6, -10, 9, 1, 0, 0, 0};

// The values pointer leads into kSpectrum, which lives as long as the program, so the context can
// be returned by value. The bins {1, 10} are half-open: the cases below expect Home to land on 1
// and End on 9, although the array holds 12 values.
FftKeyContext context(bool ctrl)
{
    FftKeyContext c;
    c.ctrl = ctrl;
    c.values = kSpectrum.data();
    c.count = int(kSpectrum.size());
    c.bins = {1, 10};
    c.floor = -5;
    c.plotTop = 4;
    c.plotBottom = 100;
    return c;
}

// The braces of before and after read bin, peakMode, curY, harmonic. So {4, true, 50, false} is
// bin 4 in peak mode, comb height 50, comb hidden.
struct KeyCase {
    const char *name;
    FftKey key;
    bool ctrl;
    FftCursor before;
    FftCursor after;
};

// A plain Left drops peak mode, while End keeps it. With Ctrl an arrow turns peak mode on even
// when no peak is found and the bin stays. From bin 3 (level 5) Ctrl+Right passes the lower bins
// and lands on 7 (level 9). Up takes 2 pixels off curY, 50 to 48, and may not leave the range
// plotTop to plotBottom.
TEST(FftKeys, MoveTheCursorAsTheTableSays)
{
    const KeyCase cases[] = {
        {"End", FftKey::End, false, {4, true, 50, false}, {9, true, 50, false}},
        {"Home", FftKey::Home, false, {4, false, 50, false}, {1, false, 50, false}},
        {"Left steps and leaves peak mode", FftKey::Left, false, {4, true, 50, false}, {3, false, 50, false}},
        {"Left stops at the first bin", FftKey::Left, false, {1, false, 50, false}, {1, false, 50, false}},
        {"Right stops before the last", FftKey::Right, false, {9, false, 50, false}, {9, false, 50, false}},
        {"Ctrl+Right finds the next peak above the floor", FftKey::Right, true, {3, false, 50, false},
         {7, true, 50, false}},
        {"Ctrl+Left finds the previous peak", FftKey::Left, true, {7, false, 50, false}, {3, true, 50, false}},
        {"Ctrl+Left at the first bin keeps it in peak mode", FftKey::Left, true, {1, false, 50, false},
         {1, true, 50, false}},
        {"Ctrl+Right without a further peak stays", FftKey::Right, true, {7, false, 50, false},
         {7, true, 50, false}},
        {"Up moves the comb", FftKey::Up, false, {4, false, 50, false}, {4, false, 48, false}},
        {"Up stops at the plot's top", FftKey::Up, false, {4, false, 4, false}, {4, false, 4, false}},
        {"Down stops at the plot's bottom", FftKey::Down, false, {4, false, 100, false}, {4, false, 100, false}},
        {"G toggles the comb", FftKey::Harmonic, false, {4, false, 50, true}, {4, false, 50, false}},
    };
    for (const KeyCase &c : cases) {
        FftCursor cursor = c.before;
        // The key is applied to the cursor in place and the result only tells the caller what else
        // to do. An update is expected even from a key that is stopped at a limit, such as Left on
        // bin 1.
        const FftKeyResult result = applyFftKey(c.key, context(c.ctrl), cursor);
        EXPECT_TRUE(result.update) << c.name;
        EXPECT_EQ(cursor.bin, c.after.bin) << c.name;
        EXPECT_EQ(cursor.peakMode, c.after.peakMode) << c.name;
        EXPECT_EQ(cursor.curY, c.after.curY) << c.name;
        EXPECT_EQ(cursor.harmonic, c.after.harmonic) << c.name;
    }
}

TEST(FftKeys, PlaybackAndLogKeysLeaveTheCursor)
{
    // The expected flags stand in the order update, stop, play, log. Log asks for an update as
    // well as the log change; Stop and Play set their own flag alone, and an unknown key sets
    // none.
    const struct {
        FftKey key;
        FftKeyResult expected;
    } cases[] = {
        {FftKey::Stop, {false, true, false, false}},
        {FftKey::Play, {false, false, true, false}},
        {FftKey::Log, {true, false, false, true}},
        {FftKey::Other, {false, false, false, false}},
    };
    for (const auto &c : cases) {
        FftCursor cursor{4, true, 50, false};
        const FftKeyResult r = applyFftKey(c.key, context(false), cursor);
        EXPECT_EQ(r.update, c.expected.update);
        EXPECT_EQ(r.stop, c.expected.stop);
        EXPECT_EQ(r.play, c.expected.play);
        EXPECT_EQ(r.log, c.expected.log);
        EXPECT_EQ(cursor.bin, 4);
    }
}

// In peak mode the frequency lies between the bin and its higher neighbour
// when that neighbour is the larger one.
TEST(FftKeys, PeakModeRefinesTheFrequency)
{
    // A bin is 8000 / 8 = 1000 Hz wide, so bin 2 reads 2000 Hz outside peak mode. In peak mode a
    // parabola through the levels 4, 10 and 8 has its top at (4 - 8) / (4 * (6 - 10)) = 0.25 bins
    // above bin 2, which gives 2250 Hz.
    const std::vector<float> v = {0, 4, 10, 8, 0};
    FftCursor cursor{2, false, 0, false};
    EXPECT_DOUBLE_EQ(fftCursorFrequency(cursor, v.data(), 5, 8000, 8), 2000.0);
    cursor.peakMode = true;
    const double f = fftCursorFrequency(cursor, v.data(), 5, 8000, 8);
    EXPECT_GT(f, 2000.0);
    EXPECT_LT(f, 3000.0);
    EXPECT_DOUBLE_EQ(f, (2 + (4.0 - 8.0) / (4 * ((4.0 + 8.0) / 2 - 10.0))) * 1000.0);
}

// The sizes give round scales for the tests below: 500 pixels for 100 bins make 5 pixels a bin,
// 1000 Hz make 2 Hz a pixel, and a range of 50 over 200 pixels makes 0.25 of level a pixel.
FftPlotGeometry plot()
{
    FftPlotGeometry g;
    g.left = 28;
    g.top = 4;
    g.right = 528; // 500 pixels
    g.bottom = 204; // 200 pixels
    g.bins = {0, 100};
    g.fmin = 0;
    g.fmax = 1000;
    g.floor = -50;
    g.range = 50;
    return g;
}

TEST(FftPlot, ClickAndCursorPixels)
{
    // Bin 10 starts at 28 + 10 * 5 = 78. A click anywhere in a bin's 5 pixels answers with the
    // bin's first pixel, so 79 gives bin 10 at 78, while 83 is already bin 11. Clicks outside the
    // plot are held to the first or last bin: 600 gives bin 99 at 523.
    const FftPlotGeometry g = plot();
    EXPECT_EQ(fftBinPixel(g, 10), 78);
    const struct {
        int x, bin, pixel;
    } cases[] = {{28, 0, 28}, {79, 10, 78}, {83, 11, 83}, {600, 99, 523}, {0, 0, 28}};
    for (const auto &c : cases) {
        const FftClick click = fftClickBin(g, c.x);
        EXPECT_EQ(click.bin, c.bin) << c.x;
        EXPECT_EQ(click.x, c.pixel) << c.x;
    }
}

TEST(FftPlot, CombOfHarmonicsBelowFmax)
{
    // The multiples 300, 600 and 900 Hz lie 150, 300 and 450 pixels right of the left edge at 28;
    // 1200 Hz is beyond fmax and gets no tick. A fundamental of 0 must give an empty comb, since
    // its multiples would never reach fmax.
    const std::vector<int> ticks = fftCombTicks(plot(), 300);
    EXPECT_EQ(ticks, (std::vector<int>{178, 328, 478}));
    EXPECT_TRUE(fftCombTicks(plot(), 0).empty());
}

// A dragged rectangle becomes a band and the band is drawn where it was
// dragged; a zero-size drag gives a band of zero width.
TEST(FftPlot, BandRoundTrip)
{
    // The drag's corners come in any order and fftBandOf sorts them: pixels 128 and 278 become
    // (128 - 28) * 2 = 200 Hz and 500 Hz. The levels count 4 pixels more than the distance from
    // the bottom, so 104 gives -24 and 54 gives -11.5. fftBandRect has to take the same 4 pixels
    // out again, or the band would be drawn shifted.
    const FftPlotGeometry g = plot();
    const FftBand band = fftBandOf(g, {278, 104, 128, 54}); // dragged right to left, bottom to top
    EXPECT_DOUBLE_EQ(band.lowFrequency, 200.0);
    EXPECT_DOUBLE_EQ(band.highFrequency, 500.0);
    EXPECT_DOUBLE_EQ(band.lowLevel, -50 + (204 - 104 + 4) * 50.0 / 200);
    EXPECT_DOUBLE_EQ(band.highLevel, -50 + (204 - 54 + 4) * 50.0 / 200);
    const FftRect r = fftBandRect(g, band);
    EXPECT_EQ(r.left, 128);
    EXPECT_EQ(r.right, 278);
    EXPECT_EQ(r.top, 54);
    EXPECT_EQ(r.bottom, 104);

    // Exact equality is meant here: both edges must come from the same calculation, without a
    // minimum width being added.
    const FftBand point = fftBandOf(g, {100, 50, 100, 50});
    EXPECT_EQ(point.lowFrequency, point.highFrequency);
    EXPECT_EQ(point.lowLevel, point.highLevel);
}

// The printed data frame: an inch from the sides and the bottom, an inch and
// a half from the top; in portrait the bottom follows the width.
TEST(FftPlot, PrintedFrame)
{
    // The arguments are page width, page height and dots per inch. The portrait page below is 850
    // wide, so its bottom is (2550 - 600) / 4 = 487 in whole numbers, far above the lower margin.
    const FftPageFrame landscape = fftPageFrame(1100, 850, 100);
    EXPECT_EQ(landscape.left, 100);
    EXPECT_EQ(landscape.right, 1000);
    EXPECT_EQ(landscape.top, 150);
    EXPECT_EQ(landscape.bottom, 750);
    EXPECT_EQ(fftPageFrame(850, 1100, 100).bottom, (3 * 850 - 600) / 4);
}

// A wave of period 8 samples: upward crossings between 3|4, 11|12, 19|20, 27|28.
std::vector<float> wave()
{
    std::vector<float> v(32);
    // The first half of each period is negative and the second half is 1, so the sign rises once
    // in 8 samples, between the fourth and the fifth.
    for (int i = 0; i < 32; ++i)
        v[std::size_t(i)] = (i % 8) < 4 ? -1.0f + float(i % 8) * 0.1f : 1.0f;
    // Each period now begins -0.5, -0.9, -0.8, -0.7: the level rises and falls within the negative
    // half without crossing zero, and must not be taken for a crossing.
    for (int i = 0; i < 32; i += 8)
        v[std::size_t(i)] = -0.5f;
    return v;
}

TEST(FftWaveKeys, TableOfKeys)
{
    // A crossing is named by the sample before it, so the one between 11 and 12 is index 11. The
    // search starts beyond the cursor: from 3, itself a crossing, Ctrl+Right goes on to 11. With
    // 26 values the crossing at 27 is out of reach and the cursor stays on 20, but the mode still
    // changes.
    const std::vector<float> v = wave();
    const struct {
        const char *name;
        FftWaveKey key;
        bool ctrl;
        int index;
        int count;
        int indexAfter;
        FftWaveMode mode;
    } cases[] = {
        {"End goes to the last value shown", FftWaveKey::End, false, 0, 32, 31, FftWaveMode::Period},
        {"End within fewer values", FftWaveKey::End, false, 0, 16, 15, FftWaveMode::Period},
        {"Home", FftWaveKey::Home, false, 9, 32, 0, FftWaveMode::Period},
        {"Right", FftWaveKey::Right, false, 9, 32, 10, FftWaveMode::Period},
        {"Right stops at the last", FftWaveKey::Right, false, 31, 32, 31, FftWaveMode::Period},
        {"Left stops at 0", FftWaveKey::Left, false, 0, 32, 0, FftWaveMode::Period},
        {"Ctrl+Right: next upward crossing", FftWaveKey::Right, true, 3, 32, 11, FftWaveMode::ZeroCrossing},
        {"Ctrl+Right looks no further than the values", FftWaveKey::Right, true, 20, 26, 20, FftWaveMode::ZeroCrossing},
        {"Ctrl+Left: previous upward crossing", FftWaveKey::Left, true, 20, 32, 19, FftWaveMode::ZeroCrossing},
        {"Ctrl+Left without one stays", FftWaveKey::Left, true, 2, 32, 2, FftWaveMode::ZeroCrossing},
        {"F", FftWaveKey::Fundamental, false, 5, 32, 5, FftWaveMode::Fundamental},
    };
    for (const auto &c : cases) {
        // Starting in Fundamental shows that the moving keys set the mode themselves: Period for
        // plain keys, ZeroCrossing with Ctrl.
        FftWaveCursor cursor{c.index, FftWaveMode::Fundamental};
        // An arbitrary value that no key in the table may change; only Mark writes it.
        int mark = 7;
        const FftWaveKeyResult r = applyFftWaveKey(c.key, {c.ctrl, v.data(), c.count}, cursor, mark);
        EXPECT_TRUE(r.handled) << c.name;
        EXPECT_EQ(cursor.index, c.indexAfter) << c.name;
        EXPECT_EQ(cursor.mode, c.mode) << c.name;
        EXPECT_EQ(mark, 7) << c.name;
    }
    // Mark copies the cursor's index into the caller's mark. An unknown key reports that it was
    // not handled.
    FftWaveCursor cursor{12, FftWaveMode::Period};
    int mark = 0;
    EXPECT_TRUE(applyFftWaveKey(FftWaveKey::Mark, {false, v.data(), 32}, cursor, mark).handled);
    EXPECT_EQ(mark, 12);
    EXPECT_FALSE(applyFftWaveKey(FftWaveKey::Other, {false, v.data(), 32}, cursor, mark).handled);
}

} // namespace
