// The spectrum computation against a plain DFT of the same frames: the three
// cases, the mean of dB values, averages reaching the end of the file and
// silence, the file-length check, the lower pane's data and cancelling an
// average while it runs.
#include "DecibelSum.h"
#include "MinMaxOverview.h"
#include "AveragedSpectrum.h"
#include "SfSpectrumComputation.h"
#include "TestSound.h"
#include "resources/son/AnalysisTexts.h"
#include "toolkit/AnalysisWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

constexpr int kRate = 8000;

SfSpectrumRequest request(uint32_t start, uint32_t end, int lfft, int shift, int iwin, bool db = true,
                          int waveformPoints = 0)
{
    SfSpectrumRequest r;
    r.region = {start, end, 0};
    r.params.Lfft = lfft;
    r.params.Lwdw = lfft;
    r.params.Shift = shift;
    r.params.IWin = iwin;
    r.params.Range = 70;
    r.params.Fmax = 8000.0f;
    r.params.CepFreq = 500.0;
    r.db = db;
    r.waveformPoints = waveformPoints;
    return r;
}

// The spectrum of one frame by the formula: dB of the power, or magnitude.
std::vector<double> frameSpectrum(const TestSound &sound, int64_t first, int lfft, int iwin, bool db)
{
    const std::vector<double> w = referenceWindow(lfft, lfft, iwin);
    std::vector<double> out;
    for (double power : dftPower(windowedFrame(sound, first, 0, w), lfft / 2))
        out.push_back(db ? 10 * std::log10(power) : std::sqrt(power));
    return out;
}

void expectSpectrum(const SfSpectrumResult &result, const std::vector<double> &expected, double tolerance)
{
    ASSERT_EQ(result.bins, static_cast<int>(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_NEAR(result.spectrum[k], expected[k], tolerance) << "bin " << k;
}

// Two tones whose levels change every 64 frames, so frames differ.
std::vector<int16_t> steppedTones(int frames)
{
    std::vector<int16_t> out = tones(frames, 1, kRate, 1000.0, 6000.0, 2750.0, 2500.0);
    for (int i = 0; i < frames; ++i)
        out[static_cast<size_t>(i)] = static_cast<int16_t>(out[static_cast<size_t>(i)] * (1 + (i / 64) % 3) / 3);
    return out;
}

TEST(Spectrum, SingleFrameMatchesAPlainDft)
{
    const TestSound sound("single.wav", steppedTones(4000), 1, kRate);
    for (const bool db : {true, false}) {
        const SfSpectrumResult r = sfComputeSpectrum(sound.source(), request(300, 300, 128, 128, 2, db));
        ASSERT_EQ(r.status, SfAnalysisStatus::Done);
        EXPECT_EQ(r.kind, SfSpectrumCase::SingleFrame);
        EXPECT_EQ(r.frames, 1);
        expectSpectrum(r, frameSpectrum(sound, 300, 128, 2, db), db ? 2e-3 : 1e-4 * 6000 * 64);
        ASSERT_EQ(r.waveformCount, 128) << "the lower pane gets the raw frames";
        EXPECT_EQ(r.waveform[5], sound.sample(305, 0));
    }
}

TEST(Spectrum, RegionShorterThanShiftIsTheFrameAtStart)
{
    const TestSound sound("shortregion.wav", steppedTones(4000), 1, kRate);
    const SfSpectrumResult r = sfComputeSpectrum(sound.source(), request(500, 600, 128, 256, 2));
    ASSERT_EQ(r.status, SfAnalysisStatus::Done);
    EXPECT_EQ(r.kind, SfSpectrumCase::ShortRegion);
    expectSpectrum(r, frameSpectrum(sound, 500, 128, 2, true), 2e-3);
}

TEST(Spectrum, ExactlyShiftFramesAveragesOneFrame)
{
    const TestSound sound("oneframe.wav", steppedTones(4000), 1, kRate);
    const SfSpectrumResult r = sfComputeSpectrum(sound.source(), request(500, 756, 128, 256, 0, true, 40));
    ASSERT_EQ(r.status, SfAnalysisStatus::Done);
    EXPECT_EQ(r.kind, SfSpectrumCase::Average);
    EXPECT_EQ(r.frames, 1);
    expectSpectrum(r, frameSpectrum(sound, 500, 128, 0, true), 2e-3);
    EXPECT_EQ(r.waveformCount, 40) << "an average shows the min/max overview";
}

TEST(Spectrum, AverageIsTheMeanOfDbValuesNotOfPowers)
{
    const TestSound sound("mean.wav", steppedTones(7300), 1, kRate);
    struct Case {
        int lfft, shift;
        const char *why;
    };
    const Case cases[] = {
        {64, 24, "overlapping frames, read together"},
        {16, 24, "gaps between frames, read one by one"},
    };
    // 300 frames, an uneven split over the cores.
    const uint32_t start = 37;
    for (const Case &c : cases) {
        const uint32_t end = start + 299 * c.shift + 5;
        const size_t bins = static_cast<size_t>(c.lfft / 2);
        for (const bool db : {true, false}) {
            const SfSpectrumResult r = sfComputeSpectrum(sound.source(), request(start, end, c.lfft, c.shift, 2, db));
            ASSERT_EQ(r.status, SfAnalysisStatus::Done) << c.why;
            ASSERT_EQ(r.frames, 300) << c.why;
            std::vector<double> mean(bins, 0.0);
            std::vector<double> meanPower(bins, 0.0);
            for (int j = 0; j < 300; ++j) {
                const std::vector<double> s = frameSpectrum(sound, start + int64_t{j} * c.shift, c.lfft, 2, db);
                for (size_t k = 0; k < bins; ++k) {
                    mean[k] += s[k] / 300;
                    meanPower[k] += std::pow(10.0, s[k] / 10) / 300;
                }
            }
            expectSpectrum(r, mean, db ? 2e-3 : 2.0);
            // The 1000 Hz bin: the mean of dB lies well below the dB of the mean power.
            const size_t toneBin = static_cast<size_t>(1000 * c.lfft / kRate);
            if (db) {
                EXPECT_GT(10 * std::log10(meanPower[toneBin]) - r.spectrum[toneBin], 0.5) << c.why;
            }
        }
    }
}

// The level of a bin as it leaves the analysis: zero power reads the silence level.
double levelOf(double db)
{
    return std::max(db, son_analysis::kSilenceDb);
}

// Averages that reach the end of the file take only the frames lying wholly
// inside it (padded frames would pull the mean down), and a bin of zero
// power counts as the silence level, so nothing becomes minus infinity.
// Expected: the mean over the frames counted by hand of the plain DFT's
// levels. No window: the tone's leakage keeps every bin far above the float
// transform's rounding.
TEST(Spectrum, AveragesReachingTheEndOfTheFile)
{
    const TestSound tone("tone440.wav", tones(2000, 1, kRate, 440.0, 12000.0), 1, kRate);
    // 811 frames of digital silence; the tone stops off its period, so that
    // no bin of the frames before is exactly 0 by symmetry.
    std::vector<int16_t> fading = tones(1189, 1, kRate, 440.0, 12000.0);
    fading.resize(2000, 0);
    const TestSound tail("silenttail.wav", fading, 1, kRate);
    struct Case {
        const TestSound &sound;
        uint32_t start, end;
        int lfft, shift;
        bool db;
        int64_t frames;
        const char *why;
    };
    const Case cases[] = {
        {tone, 0, 2000, 256, 100, true, 18, "frames at 1800 and 1900 run past the end: left out"},
        {tone, 0, 2000, 256, 100, false, 18, "magnitudes alike"},
        {tail, 1000, 2000, 256, 128, true, 6, "frames at 1256 .. 1640 lie wholly in the silence"},
        {tail, 1500, 1500, 256, 256, true, 1, "a single frame of silence"},
    };
    for (const Case &c : cases) {
        const SfSpectrumResult r = sfComputeSpectrum(c.sound.source(), request(c.start, c.end, c.lfft, c.shift, 0, c.db));
        ASSERT_EQ(r.status, SfAnalysisStatus::Done) << c.why;
        EXPECT_EQ(r.frames, c.frames) << c.why;
        std::vector<double> mean(static_cast<size_t>(c.lfft / 2), 0.0);
        for (int64_t j = 0; j < c.frames; ++j) {
            const std::vector<double> s = frameSpectrum(c.sound, c.start + j * c.shift, c.lfft, 0, c.db);
            for (size_t k = 0; k < mean.size(); ++k)
                mean[k] += (c.db ? levelOf(s[k]) : s[k]) / double(c.frames);
        }
        for (size_t k = 0; k < mean.size(); ++k)
            ASSERT_NEAR(r.spectrum[k], mean[k], c.db ? 2e-3 + 2e-5 * std::fabs(mean[k]) : 2.0) << c.why << ", bin " << k;
    }
}

// Where no frame lies wholly inside the file, the padded frame at start is
// the average; one whose only real sample falls on the Hann window's zero is
// silence and reads the silence level.
TEST(Spectrum, NoWholeFrameKeepsThePaddedFrameAtStart)
{
    const TestSound sound("padded.wav", tones(2000, 1, kRate, 440.0, 12000.0), 1, kRate);
    SfSpecParams p;
    p.Lfft = 64;
    p.Shift = 8;
    std::vector<float> window(64);
    sfMakeWindow(window.data(), 64, 64, 2);
    struct Case {
        uint32_t start;
        bool silent;
        const char *why;
    };
    const Case cases[] = {
        {1980, false, "20 real frames, then zeros: that frame alone, not three"},
        {1999, true, "the last frame's sample lies on the window's zero"},
    };
    for (const Case &c : cases) {
        std::vector<float> mean(66);
        const SfAverageOutcome outcome =
            sfAverageSpectra(sound.source(), {c.start, 2000, 0}, p, window.data(), true, mean.data(), nullptr);
        ASSERT_EQ(outcome.status, SfAnalysisStatus::Done) << c.why;
        EXPECT_EQ(outcome.frames, 1) << c.why;
        const std::vector<double> expected = frameSpectrum(sound, c.start, 64, 2, true);
        for (size_t k = 0; k < 32; ++k) {
            if (c.silent)
                ASSERT_EQ(mean[k], float(son_analysis::kSilenceDb)) << c.why << ", bin " << k;
            else
                ASSERT_NEAR(mean[k], expected[k], 2e-3) << c.why << ", bin " << k;
        }
    }
}

// Above 32768 points the spectrum goes another way; silence reads the
// silence level there too, in a single frame and in an average.
TEST(Spectrum, SilenceOnTheLongPath)
{
    const TestSound sound("longsilence.wav", std::vector<int16_t>(66000, 0), 1, kRate);
    for (const uint32_t end : {0u, 400u}) {
        const SfSpectrumResult r = sfComputeSpectrum(sound.source(), request(0, end, 65536, 200, 2));
        ASSERT_EQ(r.status, SfAnalysisStatus::Done);
        EXPECT_EQ(r.frames, end == 0 ? 1 : 2);
        for (int k = 0; k < r.bins; ++k)
            ASSERT_EQ(r.spectrum[k], float(son_analysis::kSilenceDb)) << "end " << end << ", bin " << k;
    }
}

TEST(Spectrum, FftLengthExceedingTheFileIsReported)
{
    const TestSound sound("end.wav", steppedTones(1000), 1, kRate);
    EXPECT_EQ(sfComputeSpectrum(sound.source(), request(873, 873, 128, 128, 2)).status,
              SfAnalysisStatus::ExceedsFile);
    EXPECT_EQ(sfComputeSpectrum(sound.source(), request(873, 990, 128, 16, 2)).status,
              SfAnalysisStatus::ExceedsFile);
    EXPECT_EQ(sfComputeSpectrum(sound.source(), request(872, 872, 128, 128, 2)).status, SfAnalysisStatus::Done);
}

TEST(Spectrum, LimitsAndValuesAProfileLetsThrough)
{
    const TestSound sound("limits.wav", steppedTones(5000), 1, kRate);
    SfSpectrumRequest req = request(0, 3000, 100, 0, 2);
    req.params.Lwdw = 500;
    req.params.Range = -3;
    const SfSpectrumResult r = sfComputeSpectrum(sound.source(), req);
    ASSERT_EQ(r.status, SfAnalysisStatus::Done);
    EXPECT_EQ(r.params.Lfft, 128) << "100 is nearer 128 than 64";
    EXPECT_EQ(r.params.Lwdw, 128);
    EXPECT_EQ(r.params.Shift, 128) << "Shift 0 would never advance: frames side by side";
    EXPECT_EQ(r.params.Range, 1);
    EXPECT_EQ(r.params.Fmax, 4000.0f);
    EXPECT_EQ(r.frames, (3000 + 127) / 128);
}

TEST(Spectrum, LongSingleFrameOverviewAndMinMaxPairs)
{
    const TestSound sound("overview.wav", steppedTones(6000), 1, kRate);
    const SfSpectrumResult r = sfComputeSpectrum(sound.source(), request(100, 100, 2048, 2048, 2, true, 64));
    ASSERT_EQ(r.status, SfAnalysisStatus::Done);
    ASSERT_EQ(r.waveformCount, 64);
    // Chunks of 2048 * 2 / 64 = 64 frames from 100.
    for (int i = 0; i < 32; ++i) {
        double low = 1e9, high = -1e9;
        for (int j = 0; j < 64; ++j) {
            low = std::min(low, sound.sample(100 + i * 64 + j, 0));
            high = std::max(high, sound.sample(100 + i * 64 + j, 0));
        }
        EXPECT_EQ(r.waveform[2 * i], low) << "chunk " << i;
        EXPECT_EQ(r.waveform[2 * i + 1], high) << "chunk " << i;
    }
    std::vector<float> raw(10);
    ASSERT_TRUE(sfMinMaxOverview(sound.source(), 0, 5995, 5998, 10, raw.data()));
    EXPECT_EQ(raw[0], sound.sample(5995, 0)) << "a short span gives raw frames";
    EXPECT_EQ(raw[9], 0.0f) << "past the end of the file";
}

TEST(Spectrum, CancellingALongAverageStopsIt)
{
    const TestSound sound("long.wav", steppedTones(400000), 1, kRate);
    SfAnalysisProgress progress;
    SfSpectrumResult result;
    std::thread worker([&] { result = sfComputeSpectrum(sound.source(), request(0, 398000, 1024, 1, 2), &progress); });
    while (progress.done() == 0)
        std::this_thread::yield();
    EXPECT_EQ(progress.total(), 398000);
    progress.requestCancel();
    worker.join();
    EXPECT_EQ(result.status, SfAnalysisStatus::Cancelled);
    EXPECT_EQ(result.spectrum, nullptr);
    EXPECT_LT(progress.done(), 398000);
}

TEST(DecibelSum, AgreesWithALibraryLogOverTheFloatRange)
{
    // Powers from subnormal to near the top of the float range, and zero.
    std::vector<float> pairs;
    std::vector<double> expected;
    for (double re = 1e-22; re < 1e18; re *= 1.37) {
        const float im = static_cast<float>(re * 0.3);
        pairs.push_back(static_cast<float>(re));
        pairs.push_back(im);
        const float power = static_cast<float>(re) * static_cast<float>(re) + im * im;
        expected.push_back(10 * std::log10(static_cast<double>(power)));
    }
    pairs.insert(pairs.end(), {0.0f, 0.0f});
    const int n = static_cast<int>(pairs.size() / 2);
    std::vector<float> acc(static_cast<size_t>(n), 1.0f);
    sfAccumulateDecibels(acc.data(), pairs.data(), n);
    for (int k = 0; k + 1 < n; ++k)
        EXPECT_NEAR(acc[k] - 1.0, expected[static_cast<size_t>(k)], 2e-5 + 1.2e-7 * std::fabs(expected[static_cast<size_t>(k)]))
            << "bin " << k << ": 2e-5 dB and a float rounding of the sum";
    EXPECT_NEAR(acc[static_cast<size_t>(n - 1)], 1.0 + son_analysis::kSilenceDb, 1e-4)
        << "zero power adds the silence level";
}

TEST(Spectrum, RefusesABadChannel)
{
    const TestSound sound("chan.wav", steppedTones(1000), 1, kRate);
    SfSpectrumRequest req = request(0, 0, 64, 64, 2);
    req.region.channel = 1;
    EXPECT_EQ(sfComputeSpectrum(sound.source(), req).status, SfAnalysisStatus::Unreadable);
}

} // namespace
