/*
 * Measures the waveform pane's values and words the results for a click or a key. Distances are
 * counted in values first, then scaled to frames by framesPerValue before the sample rate turns
 * them into seconds or Hz. ratio answers 0 for a zero divisor, so empty data or a missing rate
 * yields 0 instead of infinity.
 */
#include "FftWaveText.h"

#include "resources/son/FftTexts.h"
#include "toolkit/NoteName.h"
#include "toolkit/ShortPath.h"
#include "toolkit/TextFormat.h"
#include "toolkit/TimeNotation.h"

#include <algorithm>
#include <cmath>

using namespace son_fft;

namespace {

constexpr int kCompactTime = 0;

double valueAt(const FftWaveReading &r, int k) { return r.values && k >= 0 && k < r.count ? r.values[k] : 0.0; }

double ratio(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// Frames between two neighbouring values: 1 for the raw frames of a single
// frame, more for an overview.
double framesPerValue(const FftWaveReading &r)
{
    // A region of 44100 frames shown as 441 values gives 100 frames each. Converting end to double
    // first keeps the subtraction out of unsigned arithmetic.
    const double span = r.start == r.end ? double(r.lfft) : double(r.end) - r.start;
    return ratio(span, r.count);
}

std::string note(double f) { return sfNoteName(f, kWaveReference, kWaveNotation); }

std::string fundamentalText(const FftWaveReading &r)
{
    // A period of 100 values at 1 frame each and 44100 Hz gives 441 Hz; with fewer than two
    // crossings the period is 0 and so is the result.
    const double f0 = ratio(r.sr, fftZeroCrossingPeriod(r.values, r.count) * framesPerValue(r));
    return formatC(kWaveF0, f0, note(f0).c_str());
}

std::string periodText(const FftWaveReading &r)
{
    // Interpolation measures finer than whole indices: crossings at 10.25 and 110.75 are 100.5
    // apart, where the indices 10 and 110 give 100.
    const double distance = r.mode == FftWaveMode::ZeroCrossing
                                ? fftCrossingPosition(r.values, r.count, r.index) -
                                      fftCrossingPosition(r.values, r.count, r.mark)
                                : double(r.index - r.mark);
    // A cursor on the mark spans no period, so the frequency is 0 and the note stays blank below.
    const double frequency = r.index == r.mark ? 0.0 : ratio(r.sr, distance * framesPerValue(r));
    const double value = valueAt(r, r.index);
    const double cursorTime = fftWaveSeconds(r, r.index);
    // Going through int32_t wraps a negative value to its unsigned form, -1 to 4294967295;
    // converting a negative double straight to unsigned would be undefined.
    return formatC(kWavePeriod, r.index, sfSecondsToTime(cursorTime, kCompactTime).c_str(),
                   unsigned(std::int32_t(value)), value, r.mark, r.index, r.index - r.mark,
                   fftWaveSeconds(r, r.mark), cursorTime, frequency,
                   r.index == r.mark ? "" : note(frequency).c_str());
}

} // namespace

double fftZeroCrossingPeriod(const float *values, int count)
{
    int crossings = 0;
    double first = 0.0;
    double last = 0.0;
    for (int k = 0; k + 1 < count; ++k) {
        if (!fftUpwardCrossing(values, count, k))
            continue;
        last = fftCrossingPosition(values, count, k);
        if (crossings++ == 0)
            first = last;
    }
    // n crossings enclose n - 1 periods: crossings at 10, 110 and 210 give 200 / 2 = 100.
    return crossings < 2 ? 0.0 : (last - first) / (crossings - 1);
}

double fftWaveSeconds(const FftWaveReading &r, double index)
{
    // Start 44100 and index 441 at 100 frames per value make 88200 frames, 2 s at 44100 Hz.
    return ratio(r.start + index * framesPerValue(r), r.sr);
}

// For 2-byte samples full scale is 32768, so a peak of 16384 gives 50.
double fftWavePercent(double peak, int bps) { return peak * 100.0 / std::ldexp(1.0, 8 * bps - 1); }

std::string fftWaveClickText(const FftWaveReading &r)
{
    return sfShortPath(r.fileName, kNameLength) +
           formatC(kWaveClick, r.index, fftWaveSeconds(r, r.index), valueAt(r, r.index));
}

std::string fftWaveKeyText(const FftWaveReading &r)
{
    std::string text = sfShortPath(r.fileName, kNameLength);
    // The region is tested before the mode, which therefore has no effect on an averaged region.
    if (r.start != r.end)
        return text + formatC(kWaveAverage, sfSecondsToTime(fftWaveSeconds(r, r.index), kCompactTime).c_str());
    return text + (r.mode == FftWaveMode::Fundamental ? fundamentalText(r) : periodText(r));
}
