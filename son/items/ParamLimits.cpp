/*
 * Checks settings read from the profile against their limits and swaps a failing one for its
 * default, through one lambda that also collects the report. The values are corrected in place, so
 * a later check sees what an earlier one put right.
 */
#include "ParamLimits.h"

#include "resources/son/SheetIds.h"
#include "resources/son/SheetTexts.h"

#include <iterator>

using namespace son_param;

namespace {

bool offeredLfft(std::int32_t lfft)
{
    for (int power = son_sheet_id::kLfftFirstPower; power <= son_sheet_id::kLfftLastPower; ++power) {
        if (lfft == std::int32_t{1} << power)
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> sfKeepWithinSheetLimits(SpecDefaults &stored, const SpecDefaults &defaults)
{
    std::vector<std::string> replaced;
    const auto keep = [&](const char *name, std::int32_t &value, std::int32_t byDefault, bool within) {
        if (within)
            return;
        // Formatted before the overwrite, so that the report shows the value as found.
        replaced.push_back(std::string(name) + '=' + std::to_string(value));
        value = byDefault;
    };
    constexpr auto kWindows = static_cast<std::int32_t>(std::size(son_sheet_text::kWindows));
    keep(kLfft, stored.Lfft, defaults.Lfft, offeredLfft(stored.Lfft));
    keep(kLwdw, stored.Lwdw, defaults.Lwdw, stored.Lwdw > 0);
    keep(kIWin, stored.IWin, defaults.IWin, stored.IWin >= 0 && stored.IWin < kWindows);
    keep(kShift, stored.Shift, defaults.Shift, stored.Shift > 0);
    keep(kRange, stored.Range, defaults.Range, stored.Range > 0);
    keep(kFmin, stored.Fmin, defaults.Fmin, stored.Fmin >= 0);
    // Compares with Fmin after its own check: a stored Fmin of -5 has become its default by now,
    // and Fmax must exceed that.
    keep(kFmax, stored.Fmax, defaults.Fmax, stored.Fmax > stored.Fmin);
    return replaced;
}
