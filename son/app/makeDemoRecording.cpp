// Writes the short demo recording that scripts/run.sh opens: a few bird-like
// syllables (rising whistles with harmonics, then a trill of fast downsweeps),
// a pause of digital silence, and a voice-like part (a glottal pulse train
// with a gliding pitch through three formant resonators, over the vowels
// a, i and u). Mono, 16 bits, 44100 Hz; no randomness, so every build writes
// the same bytes.
//
//   makeDemoRecording OUTPUT.wav
#include "osc/WavWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;          // Hz
constexpr double kPartPeak = 0.5;     // each part's peak, of full scale (-6 dBFS)
constexpr double kLeadIn = 0.15;      // s of silence before the first syllable
constexpr double kTail = 0.2;         // s of silence after the voice

// Whistles: a rise with a fast vibrato, fundamental plus two harmonics.
constexpr int kWhistles = 3;
constexpr double kWhistleLength = 0.16; // s
constexpr double kWhistleGap = 0.07;    // s
constexpr double kWhistleLow = 2600;    // Hz at the start of the rise
constexpr double kWhistleHigh = 3800;   // Hz at its end
constexpr double kVibratoRate = 45;     // Hz
constexpr double kVibratoDepth = 250;   // Hz
constexpr std::array kWhistleHarmonics{1.0, 0.4, 0.15};

// Trill: short downsweeps in quick succession, fundamental plus one harmonic.
constexpr double kTrillDelay = 0.12;  // s after the last whistle
constexpr int kTrillNotes = 10;
constexpr double kTrillNote = 0.035;  // s of one sweep
constexpr double kTrillPeriod = 0.06; // s from sweep to sweep
constexpr double kTrillHigh = 5200;   // Hz
constexpr double kTrillLow = 2800;    // Hz
constexpr std::array kTrillHarmonics{1.0, 0.3};

constexpr double kPause = 0.6; // s of digital silence between bird and voice

// Voice: a Rosenberg pulse per period (opening and closing as fractions of
// the period), its first difference for the radiation at the lips.
constexpr double kVowelLength = 0.5;  // s per vowel
constexpr double kVowelGlide = 0.1;   // s of formant movement between vowels
constexpr double kPitchStart = 115;   // Hz
constexpr double kPitchRise = 75;     // Hz of the rise and fall over the phrase
constexpr double kPitchEnd = 100;     // Hz
constexpr double kOpening = 0.4;
constexpr double kClosing = 0.16;
constexpr double kVoiceRamp = 0.04;   // s of fade in and out
struct Vowel {
    std::array<double, 3> formants;   // Hz
};
constexpr std::array<Vowel, 3> kVowels{{{{730, 1090, 2440}}, {{270, 2290, 3010}}, {{300, 870, 2240}}}};
constexpr std::array kBandwidths{80.0, 100.0, 150.0}; // Hz of each formant

constexpr double kTwoPi = 2 * std::numbers::pi;

int frames(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// Rises from 0 to 1 and back over 0 <= x <= 1.
double bell(double x) { return std::pow(std::sin(std::numbers::pi * x), 2); }

void scaleToPeak(std::vector<double> &part)
{
    double peak = 0;
    for (const double v : part)
        peak = std::max(peak, std::abs(v));
    for (double &v : part)
        v *= kPartPeak / peak;
}

// A tone of the given harmonics whose fundamental follows hz(x), 0 <= x < 1.
template <std::size_t N, class Glide>
std::vector<double> syllable(double seconds, const std::array<double, N> &harmonics, Glide hz)
{
    std::vector<double> out(static_cast<std::size_t>(frames(seconds)));
    double phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double x = static_cast<double>(n) / static_cast<double>(out.size());
        double v = 0;
        for (std::size_t k = 0; k < N; ++k)
            v += harmonics[k] * std::sin(static_cast<double>(k + 1) * phase);
        out[n] = v * bell(x);
        phase = std::fmod(phase + kTwoPi * hz(x) / kRate, kTwoPi);
    }
    return out;
}

std::vector<double> bird()
{
    std::vector<double> out;
    auto append = [&out](const std::vector<double> &part, double gap) {
        out.insert(out.end(), part.begin(), part.end());
        out.resize(out.size() + static_cast<std::size_t>(frames(gap)));
    };
    const auto whistle = syllable(kWhistleLength, kWhistleHarmonics, [](double x) {
        return kWhistleLow + (kWhistleHigh - kWhistleLow) * x + kVibratoDepth * std::sin(kTwoPi * kVibratoRate * x * kWhistleLength);
    });
    for (int k = 0; k < kWhistles; ++k)
        append(whistle, k + 1 < kWhistles ? kWhistleGap : kTrillDelay);
    const auto note = syllable(kTrillNote, kTrillHarmonics, [](double x) { return kTrillHigh + (kTrillLow - kTrillHigh) * x; });
    for (int k = 0; k < kTrillNotes; ++k)
        append(note, k + 1 < kTrillNotes ? kTrillPeriod - kTrillNote : 0);
    scaleToPeak(out);
    return out;
}

// Glottal flow over one period, 0 <= t < 1.
double rosenberg(double t)
{
    if (t < kOpening)
        return 0.5 * (1 - std::cos(std::numbers::pi * t / kOpening));
    if (t < kOpening + kClosing)
        return std::cos(0.5 * std::numbers::pi * (t - kOpening) / kClosing);
    return 0;
}

// A two-pole resonator with unit gain at 0 Hz, retuned every sample.
struct Resonator {
    double y1 = 0, y2 = 0;
    double step(double x, double hz, double bandwidth)
    {
        const double c = -std::exp(-kTwoPi * bandwidth / kRate);
        const double b = 2 * std::exp(-std::numbers::pi * bandwidth / kRate) * std::cos(kTwoPi * hz / kRate);
        const double y = (1 - b - c) * x + b * y1 + c * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

double formant(std::size_t f, double t)
{
    const double at = t / kVowelLength;
    const auto vowel = std::min(static_cast<std::size_t>(at), kVowels.size() - 1);
    const auto next = std::min(vowel + 1, kVowels.size() - 1);
    const double into = (at - static_cast<double>(vowel)) * kVowelLength;
    const double move = std::clamp((into - (kVowelLength - kVowelGlide)) / kVowelGlide, 0.0, 1.0);
    return kVowels[vowel].formants[f] + (kVowels[next].formants[f] - kVowels[vowel].formants[f]) * move;
}

std::vector<double> voice()
{
    const double length = kVowelLength * static_cast<double>(kVowels.size());
    std::vector<double> out(static_cast<std::size_t>(frames(length)));
    std::array<Resonator, 3> tract;
    double phase = 0, lastFlow = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double x = t / length;
        const double pitch = kPitchStart + (kPitchEnd - kPitchStart) * x + kPitchRise * std::sin(std::numbers::pi * x);
        const double flow = rosenberg(phase);
        double v = flow - lastFlow;
        lastFlow = flow;
        for (std::size_t f = 0; f < tract.size(); ++f)
            v = tract[f].step(v, formant(f, t), kBandwidths[f]);
        const double ramp = std::min({1.0, t / kVoiceRamp, (length - t) / kVoiceRamp});
        out[n] = v * ramp;
        phase = std::fmod(phase + pitch / kRate, 1.0);
    }
    scaleToPeak(out);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: makeDemoRecording OUTPUT.wav\n", stderr);
        return 2;
    }
    std::vector<double> signal(static_cast<std::size_t>(frames(kLeadIn)));
    const auto birdPart = bird();
    signal.insert(signal.end(), birdPart.begin(), birdPart.end());
    signal.resize(signal.size() + static_cast<std::size_t>(frames(kPause)));
    const auto voicePart = voice();
    signal.insert(signal.end(), voicePart.begin(), voicePart.end());
    signal.resize(signal.size() + static_cast<std::size_t>(frames(kTail)));

    std::vector<char> samples;
    for (const double v : signal) {
        const auto s = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lrint(v * 32767)));
        samples.push_back(static_cast<char>(s & 0xff));
        samples.push_back(static_cast<char>(s >> 8));
    }
    const auto header = osc::wavHeader(samples.size(), osc::WavFormat{1, kRate, 2});
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(header.data()), static_cast<std::streamsize>(header.size()));
    file.write(samples.data(), static_cast<std::streamsize>(samples.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "makeDemoRecording: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
