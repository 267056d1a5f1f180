#include "FftViewValues.h"

namespace {
constexpr const char *kDbLevels = "level: power in dB";
constexpr const char *kMagnitudeLevels = "level: magnitude";
} // namespace

ValueTable spectrumPaneValues(const ValueOrigin &origin, const SfSpecParams &params, bool db)
{
    ValueBlock block = spectrumValues(params.spectrum, params.smoothed, params.Lfft / 2, params.Lfft, origin.sr);
    block.comments.emplace_back(db ? kDbLevels : kMagnitudeLevels);
    prependOrigin(block, origin, &params);
    return {{std::move(block)}};
}
