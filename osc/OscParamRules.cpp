/*
 * Brings the settings back to combinations the dialog can produce. Stored settings are first
 * checked field by field, with bad values replaced by defaults and noted, and then pass through
 * the same corrections as a confirmed dialog, which settle the fields that depend on each other.
 */
#include "osc/OscParamRules.h"

#include "resources/osc/OscDialogTexts.h"
#include "toolkit/TextFormat.h"

#include <iterator>

namespace osc {

namespace {

bool within(double value, const osc_limit::Range &range)
{
    return value >= range.low && value <= range.high;
}

bool isLfftEntry(int lfft)
{
    for (int i = 0; i < osc_text::kLfftEntries; ++i)
        if (lfft == 1 << (osc_text::kLfftFirstPower + i))
            return true;
    return false;
}

bool isWavMaxEntry(int pmax)
{
    // Integer halving gives the entries 100, 50, 25, 12 and so on, as far as the table reaches.
    for (int i = 0; i < osc_text::kWavMaxEntries; ++i)
        if (pmax == 100 >> i)
            return true;
    return false;
}

// Puts field back to the default's when ok is false and notes the bad value.
template <typename T>
void keepOrReset(bool ok, const char *name, T COscParams::*field, COscParams &p, std::vector<std::string> &reset)
{
    if (ok)
        return;
    // The note has to be made before the reset, while the field still holds the bad value.
    reset.push_back(formatC("%s=%g", name, static_cast<double>(p.*field)));
    p.*field = COscParams{}.*field;
}

} // namespace

double checkedFmax(double typed, int sr)
{
    const double half = sr * 0.5;
    // NaN fails both comparisons, so typed != typed is what sends it to half the rate.
    return typed <= 0.0 || typed > half || typed != typed ? half : typed;
}

void correctParams(COscParams &p, int deviceChannels)
{
    if (deviceChannels >= 0 && (p.Nch <= 0 || p.Nch > deviceChannels))
        p.Nch = deviceChannels;
    if (p.Fmax > p.Sr / 2.0f || p.Fmax <= 0.0f)
        p.Fmax = static_cast<float>(p.Sr * 0.5);
    if (p.Pmax <= 0)
        p.Pmax = 100;
    // Halving keeps a power of two a power of two: at Sr 8000 and Bps 2 the limit is 16000, so
    // 65536 goes through 32768 and 16384 to 8192.
    while (p.Lfft > p.Sr * p.Bps)
        p.Lfft /= 2;
    // Uses the Lfft just settled above. The division is whole: 48000 / 4096 allows 11 pictures,
    // while 8000 / 8192 gives 0, which the next check raises to 1.
    if (p.Lfft > 0 && p.Pictures > p.Sr / p.Lfft)
        p.Pictures = p.Sr / p.Lfft;
    if (p.Pictures <= 0)
        p.Pictures = 1;
}

std::vector<std::string> resetOutOfRange(COscParams &p)
{
    namespace limit = osc_limit;
    std::vector<std::string> reset;
    // Pictures is one more than the skip count, so both limits move up by one.
    const limit::Range pictures{limit::kSkip.low + 1, limit::kSkip.high + 1};
    keepOrReset(p.DeviceID >= -1, "DeviceID", &COscParams::DeviceID, p, reset);
    keepOrReset(within(p.Pictures, pictures), "Pictures", &COscParams::Pictures, p, reset);
    keepOrReset(within(p.Sr, limit::kRate), "Sr", &COscParams::Sr, p, reset);
    // Must follow the check of Sr, since the upper limit is half the rate that was kept or reset.
    keepOrReset(p.Fmax > 0.0f && p.Fmax <= p.Sr / 2.0f, "Fmax", &COscParams::Fmax, p, reset);
    keepOrReset(within(p.Nch, limit::kChannels), "Nch", &COscParams::Nch, p, reset);
    keepOrReset(within(p.Bps, limit::kBps), "Bps", &COscParams::Bps, p, reset);
    keepOrReset(isLfftEntry(p.Lfft), "Lfft", &COscParams::Lfft, p, reset);
    keepOrReset(p.Iwin >= 0 && p.Iwin < static_cast<int>(std::size(osc_text::kWindows)), "Iwin", &COscParams::Iwin, p,
                reset);
    keepOrReset(within(p.Ra, limit::kRange), "Ra", &COscParams::Ra, p, reset);
    // The dialog shows FMin but never lets it change.
    keepOrReset(p.Fmin == COscParams{}.Fmin, "Fmin", &COscParams::Fmin, p, reset);
    keepOrReset(isWavMaxEntry(p.Pmax), "Pmax", &COscParams::Pmax, p, reset);
    keepOrReset(within(p.Rmin, limit::kRmsMin), "Rmin", &COscParams::Rmin, p, reset);
    keepOrReset(p.FftXScale >= 0 && p.FftXScale < static_cast<int>(std::size(osc_text::kXScales)), "FftXScale",
                &COscParams::FftXScale, p, reset);
    keepOrReset(p.FftPeakHold >= 0 && p.FftPeakHold < static_cast<int>(std::size(osc_text::kPeaks)), "FftPeakHold",
                &COscParams::FftPeakHold, p, reset);
    // Fields that pass alone can still clash, and a default Fmax above half a low rate is cut down
    // here. These later changes are not added to the returned list.
    correctParams(p, -1);
    return reset;
}

} // namespace osc
