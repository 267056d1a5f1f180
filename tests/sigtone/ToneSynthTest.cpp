// Test signals to the sample: amplitudes at the level edges, frame layouts,
// pulse spacing, the counter carried across blocks, and the RMS rules.
#include "sigtone/CToneSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace sigtone {
namespace {

constexpr int kRate = 44100;
// Not zero, so that silence written past the end of a block shows up as well.
constexpr std::int16_t kGuard = 0x5a5a;

// Which operation a row uses.
enum class Op { Sine, RectRms, RectPeak, Noise, NoisePeak, Pulse };

const char *nameOf(Op op)
{
    switch (op) {
    case Op::Sine: return "sine";
    case Op::RectRms: return "rectangle (Rms)";
    case Op::RectPeak: return "rectangle (Peak)";
    case Op::Noise: return "noise (Rms)";
    case Op::NoisePeak: return "noise (Peak)";
    case Op::Pulse: return "pulse";
    }
    return "?";
}

// count samples of op, followed by guard samples that must stay untouched.
std::vector<std::int16_t> render(Op op, std::size_t count, ChannelMode mode, double f, double dB, double n = 0.0,
                                 double *counter = nullptr)
{
    // The eight extra samples lie behind the count passed to the synth; a write into them is
    // caught below.
    std::vector<std::int16_t> samples(count + 8, kGuard);
    // Each call uses a new synth, so phase can pass from one block to the next only through n and
    // counter.
    const CToneSynth synth;
    // The noise cases assign nothing to next, so for them the counter comes back as n.
    double next = n;
    switch (op) {
    case Op::Sine: next = synth.sine(samples.data(), count, kRate, mode, f, dB, n); break;
    case Op::RectRms:
        next = synth.rectangle(samples.data(), count, kRate, mode, f, dB, n, LevelReference::Rms);
        break;
    case Op::RectPeak:
        next = synth.rectangle(samples.data(), count, kRate, mode, f, dB, n, LevelReference::Peak);
        break;
    case Op::Noise: synth.noise(samples.data(), count, mode, dB, LevelReference::Rms); break;
    case Op::NoisePeak: synth.noise(samples.data(), count, mode, dB, LevelReference::Peak); break;
    case Op::Pulse: next = synth.pulse(samples.data(), count, kRate, mode, f, dB, n); break;
    }
    EXPECT_TRUE(std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(count), samples.end(),
                            [](std::int16_t s) { return s == kGuard; }))
        << nameOf(op) << " wrote past its block";
    // The guards are cut off before the block is returned, so peaks and RMS values cover only what
    // the synth wrote.
    samples.resize(count);
    if (counter)
        *counter = next;
    return samples;
}

// The largest sample: the positive peak.
int peakOf(const std::vector<std::int16_t> &samples)
{
    // samples must not be empty, since the end iterator would then be dereferenced.
    return *std::max_element(samples.begin(), samples.end());
}

double rmsDb(const std::vector<std::int16_t> &samples)
{
    double sum = 0.0;
    for (const std::int16_t s : samples)
        sum += static_cast<double>(s) * s;
    // Ten times the logarithm of the mean square equals twenty times that of the RMS. The result
    // is relative to one sample step, not to full scale, so only differences between two results
    // matter. All-zero samples give minus infinity.
    return 10.0 * std::log10(sum / static_cast<double>(samples.size()));
}

TEST(ToneSynth, PeaksAtTheLevelEdges)
{
    // f = rate / 4 puts frames on the sine's crests.
    const struct {
        // At 100 dB the sine formula gives 32768 * 0.00001 - 1, about -0.67. Rounded as it is,
        // that would be a step of -1 with the wave upside down, which is why a peak of 0 is
        // expected.
        Op op;
        double dB;
        int peak;
        const char *why;
    } rows[] = {
        {Op::Sine, 0.0, 32767, "full scale is 2^15 - 1"},
        {Op::RectPeak, 0.0, 32767, "full-scale rectangle"},
        {Op::RectRms, 0.0, 23170, "2^15 / sqrt 2: the RMS of the full-scale sine"},
        {Op::Pulse, 0.0, 32767, "pulses reach full scale"},
        {Op::NoisePeak, 0.0, 32767, "(32767 - 16383) * 2 = 32768 is limited"},
        {Op::Noise, 0.0, 32767, "RMS-scaled noise is limited at 0 dB"},
        {Op::Sine, 6.0, 16422, "2^15 * 10^(-0.3) - 1 = 16421.9, rounded, not truncated"},
        {Op::Pulse, 6.0, 16421, "the pulse height is truncated"},
        {Op::RectRms, 6.0, 11612, "2^15 * 10^(-0.3) / sqrt 2 = 11612.6, truncated"},
        {Op::Sine, 100.0, 0, "far below one step is silence, not an inverted step"},
        {Op::RectPeak, 100.0, 0, "as the sine"},
    };
    for (const auto &row : rows) {
        // At a quarter of the rate the sine takes the values 0, peak, 0, -peak in turn, and pulses
        // have a period of 4 frames, so 8192 samples show each peak many times. The noise ignores
        // the frequency.
        const auto samples = render(row.op, 8192, ChannelMode::Mono, kRate / 4.0, row.dB);
        EXPECT_EQ(peakOf(samples), row.peak) << nameOf(row.op) << " at " << row.dB << " dB: " << row.why;
    }
}

TEST(ToneSynth, SixDecibelsDownHalvesTheSine)
{
    const int full = peakOf(render(Op::Sine, 4096, ChannelMode::Mono, kRate / 4.0, 0.0));
    const int down = peakOf(render(Op::Sine, 4096, ChannelMode::Mono, kRate / 4.0, 6.0));
    // 16422 / 32767 is 0.5012, or -6.00 dB: six decibels are close to a half but not exactly one,
    // hence the comparison in dB.
    EXPECT_NEAR(20.0 * std::log10(static_cast<double>(down) / full), -6.0, 0.01);
}

TEST(ToneSynth, ModesLayOutFramesAndCountThem)
{
    // A block of 16384 bytes holds 8192 samples.
    constexpr std::size_t kCount = 16384 / 2;
    const struct {
        ChannelMode mode;
        std::size_t frames;
    } rows[] = {
        {ChannelMode::Mono, 8192},
        {ChannelMode::Stereo, 4096},
        {ChannelMode::Left, 4096},
        {ChannelMode::Right, 4096},
    };
    for (const Op op : {Op::Sine, Op::RectRms, Op::Noise, Op::Pulse}) {
        for (const auto &row : rows) {
            SCOPED_TRACE(std::string(nameOf(op)) + ", mode " + std::to_string(static_cast<int>(row.mode)));
            // No frame count can be -1, so this value cannot pass for a result.
            double counter = -1.0;
            const auto samples = render(op, kCount, row.mode, 1000.0, 3.0, 0.0, &counter);
            // The noise has no counter, and the pulse's is tested by carrying it on in a later
            // test. For the other two it counts frames, so 8192 stereo samples give 4096.
            if (op == Op::Sine || op == Op::RectRms) {
                EXPECT_EQ(counter, static_cast<double>(row.frames));
            }
            if (row.mode == ChannelMode::Mono)
                continue;
            // The results are gathered into one flag so that a wrong layout fails once for each
            // mode and not once for each frame.
            bool laidOut = true;
            for (std::size_t k = 0; k < row.frames; ++k) {
                const std::int16_t left = samples[2 * k];
                const std::int16_t right = samples[2 * k + 1];
                switch (row.mode) {
                case ChannelMode::Stereo: laidOut &= left == right; break;
                case ChannelMode::Left: laidOut &= right == 0; break;
                case ChannelMode::Right: laidOut &= left == 0; break;
                case ChannelMode::Mono: break;
                }
            }
            EXPECT_TRUE(laidOut);
            // The silent channel of LEFT and RIGHT is the only silent one.
            const std::size_t live = row.mode == ChannelMode::Right ? 1 : 0;
            bool heard = false;
            // A single non-zero sample is enough, because sine frames at zero crossings and the
            // frames between pulses are rightly 0.
            for (std::size_t k = 0; k < row.frames; ++k)
                heard |= samples[2 * k + live] != 0;
            EXPECT_TRUE(heard);
        }
    }
}

TEST(ToneSynth, PulseComesAtCeilPThenEveryCeilPPlusOneFrames)
{
    // P is rate / f, the period in frames. For 48000 / 440 = 109.09 the first pulse is at frame
    // 110 and the next at 221. The true pulse rate is thus a little below f: 44100 / 46 is about
    // 959 Hz for 1000 Hz.
    const struct {
        int rate;
        double f;
        std::size_t first;
        std::size_t spacing;
    } rows[] = {
        {44100, 1000.0, 45, 46}, // P = 44.1
        {8000, 1000.0, 8, 9},    // P = 8: a whole P still waits one frame more
        {48000, 440.0, 110, 111},
    };
    for (const auto &row : rows) {
        std::vector<std::int16_t> samples(4096);
        CToneSynth().pulse(samples.data(), samples.size(), row.rate, ChannelMode::Mono, row.f, 0.0, 0.0);
        std::vector<std::size_t> pulses;
        for (std::size_t k = 0; k < samples.size(); ++k)
            if (samples[k] != 0)
                pulses.push_back(k);
        // Three pulses give at least two spacings to compare, and front() below needs a list that
        // is not empty.
        ASSERT_GE(pulses.size(), 3u) << row.rate << " Hz";
        EXPECT_EQ(pulses.front(), row.first) << row.rate << " Hz";
        for (std::size_t i = 1; i < pulses.size(); ++i)
            ASSERT_EQ(pulses[i] - pulses[i - 1], row.spacing) << row.rate << " Hz, pulse " << i;
    }
    // The block starts filled with ones, so the zeros found afterwards must have been written by
    // pulse().
    std::vector<std::int16_t> none(4096, 1);
    CToneSynth().pulse(none.data(), none.size(), kRate, ChannelMode::Mono, 0.0, 0.0, 0.0);
    EXPECT_EQ(peakOf(none), 0) << "0 Hz never pulses";
}

TEST(ToneSynth, CounterCarriesThePhaseAcrossBlocks)
{
    // Blocks of any length in a row give the same signal as one long block.
    for (const Op op : {Op::Sine, Op::RectRms, Op::Pulse}) {
        const auto whole = render(op, 3000, ChannelMode::Stereo, 997.0, 3.0);
        double counter = 0.0;
        // Stereo pieces need an even number of samples to keep frames whole: 1234 and 1766 are 617
        // and 883 frames, together the 1500 of the long block.
        auto pieces = render(op, 1234, ChannelMode::Stereo, 997.0, 3.0, 0.0, &counter);
        const auto rest = render(op, 1766, ChannelMode::Stereo, 997.0, 3.0, counter);
        pieces.insert(pieces.end(), rest.begin(), rest.end());
        EXPECT_EQ(pieces, whole) << nameOf(op);
    }
    // Switching from the sine to the rectangle keeps counting: its edges stay
    // on the sine's zero crossings.
    double counter = 0.0;
    // 100 frames are 100 / 44.1 = 2.27 periods, so the switch falls inside a period and a
    // restarted phase would move the edges.
    render(Op::Sine, 100, ChannelMode::Mono, 1000.0, 0.0, 0.0, &counter);
    const auto rectangle = render(Op::RectPeak, 100, ChannelMode::Mono, 1000.0, 0.0, counter);
    const auto sine = render(Op::Sine, 200, ChannelMode::Mono, 1000.0, 0.0);
    // None of the frames 100 to 199 falls on a zero crossing (the nearest are at 110.25, 132.3 and
    // so on), so the signs alone decide.
    for (std::size_t k = 0; k < 100; ++k)
        ASSERT_EQ(rectangle[k] > 0, sine[100 + k] >= 0) << "frame " << 100 + k;
}

TEST(ToneSynth, RmsReferencedSignalsMatchTheSinesRms)
{
    // 44100 frames of 1000 Hz are whole periods; from 1.7 dB down nothing of
    // the noise is limited.
    for (const double dB : {1.7, 3.0, 10.0, 30.0}) {
        const double sine = rmsDb(render(Op::Sine, 44100, ChannelMode::Mono, 1000.0, dB));
        EXPECT_NEAR(rmsDb(render(Op::RectRms, 44100, ChannelMode::Mono, 1000.0, dB)), sine, 0.01) << dB << " dB";
        // The RMS of noise varies with the numbers drawn, so it gets 262144 samples and a
        // tolerance ten times that of the rectangle.
        EXPECT_NEAR(rmsDb(render(Op::Noise, 1 << 18, ChannelMode::Mono, 0.0, dB)), sine, 0.1) << dB << " dB";
    }
}

TEST(ToneSynth, NoiseTakesOneRandPerFrameForBothChannels)
{
    // 2000 samples are 1000 frames; two separate draws for a frame would make its channels differ.
    const auto stereo = render(Op::NoisePeak, 2000, ChannelMode::Stereo, 0.0, 0.0);
    for (std::size_t k = 0; k < 1000; ++k)
        ASSERT_EQ(stereo[2 * k], stereo[2 * k + 1]) << "frame " << k;
    // rand() covers 0 ... 32767: at 0 dB (Peak) the noise spans the whole range.
    const auto mono = render(Op::NoisePeak, 1 << 16, ChannelMode::Mono, 0.0, 0.0);
    EXPECT_EQ(*std::max_element(mono.begin(), mono.end()), 32767);
    // The lowest value, (0 - 16383) * 2 = -32766, need not be drawn, so the limit is looser:
    // -32000 is reached by any draw up to 383.
    EXPECT_LE(*std::min_element(mono.begin(), mono.end()), -32000);
}

} // namespace
} // namespace sigtone
