// Synthetic 16-bit WAVE files for the analysis tests, opened for the
// computations, and a plain DFT that evaluates the formulas independently of
// the program's FFT.
#pragma once

#include "AnalysisSource.h"

#include <cstdint>
#include <string>
#include <vector>

// A canonical WAVE file in TMPDIR holding the given interleaved samples,
// optionally followed by a chunk of loud bytes that are not sound.
class TestSound {
public:
    TestSound(const std::string &name, const std::vector<int16_t> &samples, int channels, int sr,
              bool trailingChunk = false);
    ~TestSound();
    TestSound(const TestSound &) = delete;
    TestSound &operator=(const TestSound &) = delete;

    const SfAnalysisSource &source() const { return m_source; }
    const std::string &path() const { return m_path; }
    // Channel c of frame i as the readers deliver it; 0 past the end.
    double sample(int64_t frame, int channel) const;

private:
    std::string m_path;
    std::vector<int16_t> m_samples;
    SfAnalysisSource m_source;
};

// frames of a cosine of amplitude a at frequency f (Hz) plus a second at f2
// with amplitude a2, rounded to 16 bits, interleaved over channels (channel
// c gets the signal scaled by 1 / (c + 1)).
std::vector<int16_t> tones(int frames, int channels, int sr, double f, double a, double f2 = 0.0, double a2 = 0.0);

// Window of the given type (0 rectangle, 2 Hann), n samples centred in len,
// from the textbook formula.
std::vector<double> referenceWindow(int len, int n, int type);

// |X[k]|^2 of the plain DFT of x, k = 0 .. bins - 1.
std::vector<double> dftPower(const std::vector<double> &x, int bins);

// The windowed frame of sound's channel at first, frames past the end 0.
std::vector<double> windowedFrame(const TestSound &sound, int64_t first, int channel, const std::vector<double> &w);
