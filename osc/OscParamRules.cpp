#include "osc/OscParamRules.h"

namespace osc {

double checkedFmax(double typed, int sr)
{
    const double half = sr * 0.5;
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
    while (p.Lfft > p.Sr * p.Bps)
        p.Lfft /= 2;
    if (p.Lfft > 0 && p.Pictures > p.Sr / p.Lfft)
        p.Pictures = p.Sr / p.Lfft;
    if (p.Pictures <= 0)
        p.Pictures = 1;
}

} // namespace osc
