#include "SilenceFloor.h"

#include "resources/son/AnalysisTexts.h"
#include "toolkit/BlockLevel.h"

#include <cmath>

using son_analysis::kSilenceDb;

float sfAtLeastSilence(float db)
{
    constexpr auto silence = static_cast<float>(kSilenceDb);
    return db > silence ? db : silence;
}

bool sfHasEnergy(float db)
{
    return db > static_cast<float>(kSilenceDb) && std::isfinite(db);
}

void sfFloorDecibels(float *v, int n)
{
    for (int k = 0; k < n; ++k)
        v[k] = sfAtLeastSilence(v[k]);
}

double sfRmsLevelDb(const float *x, int n)
{
    // The toolkit's dB form reads 0 both for a mean square of 1 and for
    // silence; the root mean square tells them apart.
    const double rms = sfRmsFloat(x, n, 0);
    const double level = rms > 0.0 ? 20.0 * std::log10(rms) : kSilenceDb;
    return level > kSilenceDb ? level : kSilenceDb;
}
