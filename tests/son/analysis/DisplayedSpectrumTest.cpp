// What a spectrum view derives from its spectrum: cepstral smoothing against
// a plain DFT, the shown bins, the level window rules and the parabolic peak
// offset.
#include "CepstralSmoothing.h"
#include "LevelWindow.h"
#include "resources/son/AnalysisTexts.h"
#include "toolkit/PeakSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

namespace {

using Complex = std::complex<double>;

// Narrowed to float, the type of the spectra, so that a bin set to it compares equal.
constexpr auto kSilence = static_cast<float>(son_analysis::kSilenceDb);

// No scaling in either direction: the caller divides by n once for a round trip, and sign picks
// the direction.
std::vector<Complex> dft(const std::vector<Complex> &x, int sign)
{
    const size_t n = x.size();
    std::vector<Complex> out(n);
    // k * j is reduced modulo n before it becomes an angle, since whole turns change nothing and a
    // small angle keeps its precision: with n = 256 and k = j = 255, 65025 becomes 1.
    for (size_t k = 0; k < n; ++k)
        for (size_t j = 0; j < n; ++j)
            out[k] += x[j] * std::polar(1.0, sign * 2 * M_PI * double(k * j % n) / double(n));
    return out;
}

// The smoothing by its definition, in double precision.
std::vector<double> smoothByDefinition(const std::vector<float> &spectrum, int cutoff)
{
    const size_t m = spectrum.size();
    std::vector<Complex> c = dft(std::vector<Complex>(spectrum.begin(), spectrum.end()), +1);
    for (Complex &v : c)
        v /= double(m);
    // Read before the clearing loop, because a cutoff of 0 wipes c[0] as well.
    const double c0 = c[0].real();
    for (size_t n = static_cast<size_t>(cutoff); n < m; ++n)
        c[n] = 0;
    std::vector<double> out;
    // With a cutoff up to m / 2 the mirrored upper half is cleared too, so y is complex and holds
    // c0 plus only half of the rest. Doubling its magnitude and taking c0 off once restores the
    // level.
    for (const Complex &y : dft(c, -1))
        out.push_back(2 * std::abs(y) - c0);
    return out;
}

// A dB spectrum of a harmonic sound: a smooth envelope with a ripple every 8 bins.
std::vector<float> harmonicSpectrum(int m)
{
    // The ripple sits at coefficient m / 8: 32 for 256 bins, 8 for 64 bins. A cutoff of 8 keeps 0
    // .. 7 and so removes it at both sizes.
    std::vector<float> s;
    for (int k = 0; k < m; ++k)
        s.push_back(static_cast<float>(60 - 0.1 * k + 12 * std::cos(2 * M_PI * k / 8)));
    return s;
}

TEST(CepstralSmoothing, MatchesTheDefinition)
{
    const std::vector<float> spectrum = harmonicSpectrum(256);
    std::vector<float> smoothed(256);
    // sr 8000, cut-off 500 Hz: F = 16 / 2 = 8, below the ripple's quefrency.
    sfCepstralSmooth(spectrum.data(), smoothed.data(), 256, 8000, 500.0);
    // The index 8 is given by hand, so a wrong index inside sfCepstralSmooth shows up as a wrong
    // curve.
    const std::vector<double> expected = smoothByDefinition(spectrum, 8);
    for (size_t k = 0; k < 256; ++k)
        EXPECT_NEAR(smoothed[k], expected[k], 2e-3) << "bin " << k;
    // Bin 100 is a trough of the ripple and bin 104 a crest, 23.6 dB apart in the input.
    EXPECT_LT(std::fabs(smoothed[100] - smoothed[104]), 2.0) << "the ripple of 24 dB is gone";
}

TEST(CepstralSmoothing, CutoffIndexAndItsEdges)
{
    struct Case {
        int m, sr;
        double cepFreq;
        int cutoff;
        const char *why;
    };
    // The index is sr / cepFreq, truncated, halved and held to at most m: 8000 / 9000 truncates to
    // 0, while 8000 / 10 gives 800, then 400, cut to 16.
    const Case cases[] = {
        {1024, 44100, 500.0, 44, "truncate(88.2) / 2"},
        {1024, 44100, 0.0, 1024, "a cut-off of 0 Hz (a bad text in the sheet) keeps every coefficient"},
        {1024, 44100, -50.0, 1024, "a negative cut-off would index before the array"},
        {1024, 44100, 1e-300, 1024, "a tiny cut-off would overflow the index"},
        {1024, 8000, 9000.0, 0, "above the sampling rate: everything goes"},
        {16, 8000, 10.0, 16, "an index beyond m keeps all"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sfCepstralCutoff(c.m, c.sr, c.cepFreq), c.cutoff) << c.why;

    // At index m nothing is cleared, so the curve is 2 * |x| less the mean of the spectrum, not a
    // copy of the input.
    const std::vector<float> spectrum = harmonicSpectrum(64);
    std::vector<float> smoothed(64);
    sfCepstralSmooth(spectrum.data(), smoothed.data(), 64, 8000, 0.0);
    const std::vector<double> expected = smoothByDefinition(spectrum, 64);
    for (size_t k = 0; k < 64; ++k)
        EXPECT_NEAR(smoothed[k], expected[k], 2e-3) << "bin " << k;
}

// A silent bin, at minus infinity or at the silence level, enters as the
// lowest bin with energy: no NaN, and no dip of hundreds of dB.
TEST(CepstralSmoothing, SilentBinsDoNotPoisonTheCurve)
{
    std::vector<float> lifted = harmonicSpectrum(64);
    // Bin 10 drops from 59 dB to the minimum of 42 dB, which lies at bin 60.
    lifted[10] = *std::min_element(lifted.begin(), lifted.end());
    const std::vector<double> expected = smoothByDefinition(lifted, 8);
    for (const float silent : {-std::numeric_limits<float>::infinity(), kSilence}) {
        std::vector<float> spectrum = harmonicSpectrum(64);
        spectrum[10] = silent;
        std::vector<float> smoothed(64);
        sfCepstralSmooth(spectrum.data(), smoothed.data(), 64, 8000, 500.0);
        for (size_t k = 0; k < 64; ++k)
            EXPECT_NEAR(smoothed[k], expected[k], 2e-3) << silent << ", bin " << k;
    }
}

SfSpecParams display(int floor, int range, float fmin, float fmax)
{
    // Lfft 64 gives 32 bins, 125 Hz wide at 8000 Hz. The level tests pass 0 for both frequencies
    // because they hand over the bin span themselves.
    SfSpecParams p;
    p.Lfft = 64;
    p.Floor = floor;
    p.Range = range;
    p.Fmin = fmin;
    p.Fmax = fmax;
    return p;
}

TEST(ShownBins, FollowTheFrequencyRangeAndKeepOneBin)
{
    struct Case {
        float fmin, fmax;
        bool autoFrequency;
        int first, last;
        const char *why;
    };
    // last is exclusive. The edges are frequency over bin width, truncated: 300 / 125 = 2.4 and
    // 900 / 125 = 7.2 give 2 and 7, so bins 2 .. 6 are shown. An empty or inverted band gets last
    // = first + 1.
    const Case cases[] = {
        {0, 8000, true, 0, 32, "Auto: 0 Hz to Nyquist"},
        {300, 900, true, 0, 32, "Auto overrides a band"},
        {300, 900, false, 2, 7, "bin width 125 Hz"},
        {900, 300, false, 7, 8, "Fmax below Fmin: one bin"},
        {500, 500, false, 4, 5, "a zero-width band: one bin"},
        {5000, 9000, false, 31, 32, "beyond Nyquist: the last bin"},
    };
    for (const Case &c : cases) {
        // Built anew for each case, because sfShownBins writes to p: with Fmin 900 and Fmax 300
        // the last check holds only if the call has changed them.
        SfSpecParams p = display(0, 70, c.fmin, c.fmax);
        const SfBinSpan span = sfShownBins(p, 8000, c.autoFrequency);
        EXPECT_EQ(span.first, c.first) << c.why;
        EXPECT_EQ(span.last, c.last) << c.why;
        EXPECT_LT(p.Fmin, p.Fmax) << c.why << ": the axis keeps a width";
    }
}

TEST(LevelWindow, FollowsAutoFloorAndNormalisingRules)
{
    // Only bins 1 .. 4 are shown, so -5 and 90 must not reach the window. Auto finds 10 .. 40 and
    // writes Floor and Range back to p.
    std::vector<float> s = {-5, 10, 40, 25, 30, 90};
    const SfBinSpan shown{1, 5};

    SfSpecParams p = display(70, 70, 0, 0);
    SfLevelWindow w = sfLevelWindow(s.data(), shown, true, p);
    EXPECT_DOUBLE_EQ(w.low, 10);
    EXPECT_DOUBLE_EQ(w.high, 40);
    EXPECT_EQ(p.Floor, 10);
    EXPECT_EQ(p.Range, 30);

    // Without Auto a non-zero Floor is taken as it is, and the top is Floor + Range.
    p = display(-20, 50, 0, 0);
    w = sfLevelWindow(s.data(), shown, false, p);
    EXPECT_DOUBLE_EQ(w.low, -20);
    EXPECT_DOUBLE_EQ(w.high, 30);

    // Floor 0 asks for normalising: the shown peak of 40 is subtracted in place and the window
    // becomes -Range .. 0. This case comes last because it changes s.
    p = display(0, 60, 0, 0);
    w = sfLevelWindow(s.data(), shown, false, p);
    EXPECT_DOUBLE_EQ(w.low, -60);
    EXPECT_DOUBLE_EQ(w.high, 0);
    EXPECT_EQ(p.Floor, -60);
    EXPECT_EQ(s, (std::vector<float>{-5, -30, 0, -15, -10, 90})) << "shown bins normalised, others untouched";
    sfLevelWindow(s.data(), shown, false, p);
    EXPECT_EQ(s[2], 0.0f) << "Floor is now non-zero: normalised once";
}

TEST(LevelWindow, FlatSilentAndRangelessSpectraKeepAHeight)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::vector<float> values;
        double low, high;
        const char *why;
    };
    // The widening is 1 % of the magnitude, so a negative level still gets low below high; 0 has
    // no percentage and takes 1 either way. kSilence is negative, which makes the factor 1.01 the
    // lower end.
    const std::vector<Case> cases = {
        {{50, 50}, 49.5, 50.5, "equal positive values widen by 1 %"},
        {{-50, -50}, -50.5, -49.5, "equal negative values widen the same way, not inverted"},
        {{0, 0}, -1, 1, "a flat 0 widens to -1 .. 1"},
        {{-inf, -inf}, kSilence * 1.01, kSilence * 0.99, "silence widens around the silence level"},
        {{kSilence, kSilence}, kSilence * 1.01, kSilence * 0.99, "so does a spectrum of silence"},
        {{-inf, 20, 30}, 20, 30, "silent bins are left out"},
        {{kSilence, 20, 30}, 20, 30, "so are bins at the silence level"},
        {{20, 20.4f}, 20, 20.4f, "a window under 1 dB"},
    };
    for (const Case &c : cases) {
        std::vector<float> s = c.values;
        SfSpecParams p = display(70, 70, 0, 0);
        const SfLevelWindow w = sfLevelWindow(s.data(), {0, static_cast<int>(s.size())}, true, p);
        EXPECT_NEAR(w.low, c.low, 1e-6) << c.why;
        EXPECT_NEAR(w.high, c.high, 1e-6) << c.why;
        // Range is a whole number: 20 .. 20.4 would truncate to 0, so it is held at 1 while the
        // window keeps its 0.4 dB.
        EXPECT_GE(p.Range, 1) << c.why << ": Range divides the band rectangle";
    }
    // Subtracting a peak of minus infinity from itself would give NaN, and the finite silence
    // level would rise to 0 dB.
    for (const float level : {-inf, kSilence}) {
        std::vector<float> silent = {level, level};
        SfSpecParams p = display(0, 0, 0, 0);
        const SfLevelWindow w = sfLevelWindow(silent.data(), {0, 2}, false, p);
        EXPECT_DOUBLE_EQ(w.low, -1) << "Range 0 counts as 1";
        EXPECT_DOUBLE_EQ(w.high, 0);
        EXPECT_EQ(silent[0], level) << "silence is not normalised to a peak of 0";
    }
}

// The RMS pane's range: silent columns draw below the quietest column with
// energy, which stays inside the plot; without silence the range is the
// curve's own, at least 1 dB high.
TEST(LevelWindow, RmsRangePutsSilenceBelowTheQuietestColumn)
{
    struct Case {
        std::vector<float> values;
        double low, high;
        const char *why;
    };
    // The range is first widened to 1 dB about its middle, then extended below by a tenth if a
    // column is silent: -12 .. -11.8 becomes -12.4 .. -11.4, then starts at -12.5.
    const std::vector<Case> cases = {
        {{-12, kSilence, -6, kSilence}, -12.6, -6, "a tenth of the range below the quietest column"},
        {{-12, -6}, -12, -6, "no silence: the curve's own range"},
        {{0, 0}, -1, 1, "a flat 0 dB curve is not silence"},
        {{kSilence, kSilence}, kSilence * 1.01, kSilence * 0.99, "a silent task keeps a height"},
        // Labels of a narrower window ("71.7258 / 71.7257") read alike and
        // run over the frame.
        {{71.7256f, 71.7258f, 71.7257f}, 71.2257, 72.2257, "a steady tone's ripple gets a window of 1 dB"},
        {{-12, kSilence, -11.8f}, -12.5, -11.4, "1 dB about the curve, then silence below"},
    };
    for (const Case &c : cases) {
        const SfLevelWindow w = sfRmsCurveRange(c.values.data(), int(c.values.size()));
        EXPECT_NEAR(w.low, c.low, 1e-4) << c.why;
        EXPECT_NEAR(w.high, c.high, 1e-4) << c.why;
    }
}

TEST(PeakOffset, FindsTheVertexOfASampledParabola)
{
    // Each vertex lies within half a bin of 10, so lround finds the highest sample and the offsets
    // are 0, 0.3, -0.4 and 0.49. The samples follow a true parabola, so the tolerance covers only
    // float rounding.
    for (const double vertex : {10.0, 10.3, 9.6, 10.49}) {
        std::vector<float> y;
        for (int k = 0; k < 20; ++k)
            y.push_back(static_cast<float>(50 - 3 * (k - vertex) * (k - vertex)));
        const int peak = static_cast<int>(std::lround(vertex));
        EXPECT_NEAR(peak + sfPeakOffset(y.data(), 20, peak), vertex, 1e-4);
    }
}

} // namespace
