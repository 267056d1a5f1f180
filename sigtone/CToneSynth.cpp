#include "sigtone/CToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace sigtone {

namespace {

constexpr double kFullScale = 32768.0; // 2^15
constexpr double kLargest = 32767.0;
constexpr double kSmallest = -32768.0;
// Noise values r are 0 ... 32767, their middle 16383; rand() may span more
// (glibc's reaches 2^31 - 1), so its top 15 bits are taken.
constexpr double kNoiseCentre = 16383.0;
constexpr long long kRandSteps = 32768;
constexpr long long kRandDivisor = (static_cast<long long>(RAND_MAX) + 1) / kRandSteps;
// Uniform noise of the full range has an RMS value 1.7 dB below that of the
// sine of the same peak.
constexpr double kNoiseRmsOffsetDb = 1.7;

double gainOf(double dB)
{
    return std::pow(10.0, -0.05 * dB);
}

// Below about -90 dB the amplitude formulas go negative, which would play
// an inverted signal of one step instead of silence; above full scale they
// would leave the 16-bit range.
double limitedAmplitude(double amplitude)
{
    return std::clamp(amplitude, 0.0, kLargest);
}

// Writes count / channels frames, each from one call of nextValue().
template <typename NextValue>
void writeFrames(std::int16_t *samples, std::size_t count, ChannelMode mode, NextValue nextValue)
{
    const std::size_t frames = count / static_cast<std::size_t>(channelsOf(mode));
    for (std::size_t k = 0; k < frames; ++k) {
        const std::int16_t s = nextValue();
        switch (mode) {
        case ChannelMode::Mono: *samples++ = s; break;
        case ChannelMode::Stereo: *samples++ = s; *samples++ = s; break;
        case ChannelMode::Left: *samples++ = s; *samples++ = 0; break;
        case ChannelMode::Right: *samples++ = 0; *samples++ = s; break;
        }
    }
}

double radiansPerFrame(int rate, double f)
{
    return 2.0 * std::numbers::pi * f / rate;
}

} // namespace

double CToneSynth::sine(std::int16_t *samples, std::size_t count, int rate, ChannelMode mode, double f, double dB,
                        double n) const
{
    const double amplitude = limitedAmplitude(gainOf(dB) * kFullScale - 1.0);
    const double omega = radiansPerFrame(rate, f);
    writeFrames(samples, count, mode, [&] {
        // nearbyint rounds half to even in the default rounding mode.
        const auto s = static_cast<std::int16_t>(std::nearbyint(std::sin(n * omega) * amplitude));
        n += 1.0;
        return s;
    });
    return n;
}

double CToneSynth::rectangle(std::int16_t *samples, std::size_t count, int rate, ChannelMode mode, double f,
                             double dB, double n, LevelReference rms) const
{
    const double g = gainOf(dB);
    // The RMS of a rectangle is its amplitude, the sine's is its peak / sqrt 2.
    const double amplitude = rms == LevelReference::Rms ? std::trunc(g * kFullScale / std::numbers::sqrt2)
                                                        : std::trunc(g * kFullScale) - 1.0;
    const auto a = static_cast<std::int16_t>(limitedAmplitude(amplitude));
    const double omega = radiansPerFrame(rate, f);
    writeFrames(samples, count, mode, [&] {
        const std::int16_t s = std::sin(n * omega) >= 0.0 ? a : static_cast<std::int16_t>(-a);
        n += 1.0;
        return s;
    });
    return n;
}

void CToneSynth::noise(std::int16_t *samples, std::size_t count, ChannelMode mode, double dB,
                       LevelReference rms) const
{
    const double scale = rms == LevelReference::Rms ? 2.0 * gainOf(dB - kNoiseRmsOffsetDb) : 2.0 * gainOf(dB);
    writeFrames(samples, count, mode, [&] {
        const auto r = static_cast<double>(std::rand() / kRandDivisor);
        const double s = std::trunc((r - kNoiseCentre) * scale);
        return static_cast<std::int16_t>(std::clamp(s, kSmallest, kLargest));
    });
}

double CToneSynth::pulse(std::int16_t *samples, std::size_t count, int rate, ChannelMode mode, double f, double dB,
                         double n) const
{
    const auto a = static_cast<std::int16_t>(limitedAmplitude(std::trunc(gainOf(dB) * kFullScale - 1.0)));
    const double period = f > 0.0 ? rate / f : std::numeric_limits<double>::infinity();
    writeFrames(samples, count, mode, [&] {
        if (n < period) {
            n += 1.0;
            return std::int16_t{0};
        }
        n = 0.0;
        return a;
    });
    return n;
}

} // namespace sigtone
