// The spectrum window's texts: the data-log line, the status text, the
// information box and the waveform pane's measurements.
#include "FftStatusText.h"
#include "FftWaveText.h"
#include "SfRecord.h"
#include "SfSpecParams.h"
#include "resources/son/FileNoteTexts.h"
#include "toolkit/NoteName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

// A stereo 16-bit file of ten seconds: bpf is nch * bps = 4 bytes, and len counts frames, not
// bytes. The copy leaves the last byte of r.name untouched.
SfRecord record(const char *name, int sr)
{
    SfRecord r;
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.sr = sr;
    r.len = 10 * sr;
    r.nch = 2;
    r.bps = 2;
    r.bpf = 4;
    r.fmt = SF_PCM | SF_WAVE;
    return r;
}

// The span {8000, 16000, 1} is start, end and channel; at 8000 Hz its ends are logged as 1,000 and
// 2,000 seconds. Numbers with decimals are rounded to three places and use a decimal comma. The
// reading's bin, 12, does not appear in the line.
TEST(FftTexts, LogLineHasNineTabSeparatedFields)
{
    SfSpecParams p;
    p.Lfft = 1024;
    p.IWin = 2;
    const std::string line =
        fftLogLine(record("/data/bird.wav", 8000), {8000, 16000, 1}, p, {12, 1234.5678, -12.3456});
    EXPECT_EQ(line, "FFT\t/data/bird.wav\t1\t1,000\t2,000\t1024\t2\t1234,568\t-12,346\r\n");
}

TEST(FftTexts, StatusTextNamesTheNote)
{
    // Frame 22050 at 44100 Hz is 0.5s, while frame 0 is written 0m. The second reading, at 0 Hz,
    // has no note, but the comma and space before it remain.
    const SfRecord r = record("song.wav", 44100);
    EXPECT_EQ(fftStatusText(r, 22050, {10, 440.0, -3.5}, true, 440.0, 0),
              "song.wav\r\nFFT: 0.5s\r\n[0010] 440Hz, -3.5dB, A4+0Cent");
    EXPECT_EQ(fftStatusText(r, 0, {2, 0.0, 7.0}, false, 440.0, 1), "song.wav\r\nFFT: 0m\r\n[0002] 0Hz, 7, ");
}

TEST(FftTexts, InformationBoxShowsSettingsAndLevels)
{
    SfSpecParams p;
    p.Lfft = 8;
    p.Lwdw = 8;
    p.Shift = 8;
    p.IWin = 1;
    p.Floor = -60;
    p.Range = 60;
    p.Fmin = 0;
    p.Fmax = 4000;
    // Four values are the Lfft / 2 bins of an 8-point transform. The extremes are taken over all
    // of them, -30 and -5, and dFreq is the bin width 8000 / 8 = 1000 Hz.
    const std::vector<float> spectrum = {-10, -20, -5, -30};
    const std::string text = fftInfoText(record("x.wav", 8000), {8000, 16000, 1}, p, spectrum.data(), 4);
    EXPECT_EQ(text, "Filename: x.wav\nFmt:\tWAVE\nSr:\t8000\nNch:\t2\nBps:\t2\nLen:\t10s"
                    "\n\nStart:\t1s\nEnd:\t2s\nChan:\t1"
                    "\n\nLfft:\t8\nLWdw:\t8\nShift:\t8\nIWin: \t1\nFl:\t-60\nRa:\t60\nFMin:\t0.000000"
                    "\nFMax:\t4000.000000\ndBmin:\t-30\ndBmax:\t-5\ndFreq:\t1000");
    SfRecord salvaged = record("x.wav", 8000);
    // A note adds one line straight after Len, before the blank line that opens the region's part.
    // Without a note, as above, the line is left out entirely.
    salvaged.notes = kSfNoteDataToFileEnd;
    const std::string note = std::string("\nNote:\t") + son_file_note::kDataToFileEnd;
    const std::string shown = fftInfoText(salvaged, {8000, 16000, 1}, p, spectrum.data(), 4);
    EXPECT_NE(shown.find("Len:\t10s" + note + "\n\nStart:"), std::string::npos);
}

// A 100 Hz sine at 8000 Hz: 80 samples a period.
std::vector<float> sine(int n, double phase = 0.3)
{
    // The phase of 0.3 keeps the zero crossings off the samples: the first upward one falls
    // between samples 76 and 77, and the others follow every 80.
    std::vector<float> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[std::size_t(i)] = float(1000.0 * std::sin(2 * std::numbers::pi * i / 80.0 + phase));
    return v;
}

// The reading points into v, so v must outlive it. Equal start and end mean a single frame, here
// at 0.1 s, and lfft equal to count means that the values are raw samples.
FftWaveReading frame(const std::vector<float> &v)
{
    FftWaveReading r;
    r.fileName = "tone.wav";
    r.sr = 8000;
    r.start = r.end = 800;
    r.lfft = int(v.size());
    r.values = v.data();
    r.count = int(v.size());
    return r;
}

TEST(FftTexts, ZeroCrossingFundamental)
{
    // The period is in samples, so the text's frequency is 8000 / 80 = 100 Hz.
    const std::vector<float> v = sine(1024);
    EXPECT_NEAR(fftZeroCrossingPeriod(v.data(), 1024), 80.0, 1e-3);
    FftWaveReading r = frame(v);
    r.mode = FftWaveMode::Fundamental;
    EXPECT_EQ(fftWaveKeyText(r), "tone.wav\r\nWAV\r\nZeroCrossF0=100Hz, " + sfNoteName(100.0, 440.0, 1) + "\r\n");

    // Fewer than two upward crossings leave the fundamental undefined: 0 Hz
    // and no note.
    const std::vector<float> rising = {-1, 1, 2, 3};
    // The only crossing is between -1 and 1, so there is no distance to measure. The period 0
    // stands for undefined and must not be divided by.
    EXPECT_EQ(fftZeroCrossingPeriod(rising.data(), 4), 0.0);
    FftWaveReading flat = frame(rising);
    flat.mode = FftWaveMode::Fundamental;
    EXPECT_EQ(fftWaveKeyText(flat), "tone.wav\r\nWAV\r\nZeroCrossF0=0Hz, \r\n");
}

TEST(FftTexts, PeriodBetweenMarkAndCursor)
{
    const std::vector<float> v = sine(1024);
    int first = 0;
    // The loop needs no bound, because a sine of period 80 is sure to cross upwards within the
    // 1024 values.
    while (!fftUpwardCrossing(v.data(), 1024, first))
        ++first;
    FftWaveReading r = frame(v);
    r.mark = first;
    // Mark and cursor are 160 samples apart, two periods of the tone. The text takes the whole
    // distance as one period: 8000 / 160 = 50 Hz.
    r.index = first + 160;
    r.mode = FftWaveMode::ZeroCrossing;
    const std::string text = fftWaveKeyText(r);
    EXPECT_NE(text.find("=50Hz, " + sfNoteName(50.0, 440.0, 1)), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(first) + "-" + std::to_string(first + 160) + "=160]"), std::string::npos);

    // With the cursor on the mark the distance is 0, which has to read as 0 Hz without a note.
    r.index = r.mark;
    r.mode = FftWaveMode::Period;
    EXPECT_TRUE(fftWaveKeyText(r).ends_with("=0Hz, ")) << fftWaveKeyText(r);
}

// The values lie evenly across the pane's axis: an index's time is where
// its line is, in the key text and in the click text alike.
TEST(FftTexts, TimesFollowTheValuesShown)
{
    // Time is start plus index / count of the span, where a single frame spans lfft samples. Index
    // 32 of 64 over 64 s is 32s; index 62 over 64 frames from 1 s is 1 + 62 / 8000 = 1.00775s. In
    // the last row 64 values cover 128 samples, so index 40 is 80 samples after 0.1 s, 0.11s.
    const std::vector<float> v = sine(64);
    const struct {
        const char *why;
        std::uint32_t start, end;
        int lfft, count, index;
        const char *keyText;   // after "tone.wav"
        const char *clickText; // its start
    } rows[] = {
        {"an average of more frames than Lfft", 0, 8000 * 64, 16, 64, 32, "\r\nWAV 32s", "\r\nWAV[0032] at 32s\r\n"},
        {"an average of fewer", 8000, 8000 + 64, 1024, 64, 62, "\r\nWAV 1.00775s", "\r\nWAV[0062] at 1.00775s\r\n"},
        {"a single frame of Lfft raw values", 800, 800, 64, 64, 40, nullptr, "\r\nWAV[0040] at 0.105s\r\n"},
        {"a single frame's overview", 800, 800, 128, 64, 40, nullptr, "\r\nWAV[0040] at 0.11s\r\n"},
    };
    for (const auto &row : rows) {
        FftWaveReading r = frame(v);
        r.start = row.start;
        r.end = row.end;
        r.lfft = row.lfft;
        r.count = row.count;
        r.index = row.index;
        // Rows with a null keyText check the click text only; a null pointer must not reach the
        // string concatenation.
        if (row.keyText) {
            EXPECT_EQ(fftWaveKeyText(r), std::string("tone.wav") + row.keyText) << row.why;
        }
        EXPECT_TRUE(fftWaveClickText(r).starts_with(std::string("tone.wav") + row.clickText))
            << row.why << ": " << fftWaveClickText(r);
    }
}

// The axis maximum in per cent of full scale is positive for every sample
// width, 32-bit samples included.
TEST(FftTexts, AmplitudePercentOfFullScale)
{
    // The second argument is the sample width in bytes, and full scale is 2 to the power of its
    // bits less one: 32768 for 2 bytes, 128 for 1. For 4 bytes it is 2147483648, which does not
    // fit a signed 32-bit integer and would turn negative there.
    EXPECT_DOUBLE_EQ(fftWavePercent(16384.0, 2), 50.0);
    EXPECT_DOUBLE_EQ(fftWavePercent(1073741824.0, 4), 50.0);
    EXPECT_DOUBLE_EQ(fftWavePercent(64.0, 1), 50.0);
}

} // namespace
