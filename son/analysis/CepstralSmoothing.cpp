/*
 * Smooths a spectrum by inverse-transforming it, clearing the coefficients from a cut-off index
 * upwards and transforming back. The work is done on local copies, and the cut-off index comes
 * from the sampling rate and the cut-off frequency.
 */
#include "CepstralSmoothing.h"

#include "SilenceFloor.h"
#include "toolkit/RadixTwoFft.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

int sfCepstralCutoff(int m, int sr, double cepFreq)
{
    // Written as a negated test so that a NaN also lands here.
    if (!(cepFreq > 0.0))
        return m;
    const double quefrency = std::trunc(sr / cepFreq);
    // Compared as a double before the cast, since a tiny cepFreq gives a quotient too large for
    // int. At sr 44100 and cepFreq 1000 the quotient truncates to 44 and the result is 22.
    if (!(quefrency < 2.0 * m))
        return m;
    return std::max(0, static_cast<int>(quefrency) / 2);
}

void sfCepstralSmooth(const float *spectrum, float *smoothed, int m, int sr, double cepFreq)
{
    if (m < 2 || !std::has_single_bit(static_cast<unsigned>(m)))
        return;
    float lowest = std::numeric_limits<float>::infinity();
    for (int k = 0; k < m; ++k)
        if (sfHasEnergy(spectrum[k]))
            lowest = std::min(lowest, spectrum[k]);
    // Still infinite when no bin has energy; the silent bins then all become 0.
    if (!std::isfinite(lowest))
        lowest = 0.0f;
    std::vector<float> re(spectrum, spectrum + m);
    std::vector<float> im(static_cast<std::size_t>(m), 0.0f);
    for (float &v : re)
        if (!sfHasEnergy(v))
            v = lowest;
    sfIfft(re.data(), im.data(), m);
    // Taken before the clearing below, which wipes re[0] too when the cut-off is 0.
    const float c0 = re[0];
    const int cutoff = sfCepstralCutoff(m, sr, cepFreq);
    std::fill(re.begin() + cutoff, re.end(), 0.0f);
    std::fill(im.begin() + cutoff, im.end(), 0.0f);
    sfFft(re.data(), im.data(), m);
    for (int k = 0; k < m; ++k)
        smoothed[k] = 2.0f * std::hypot(re[static_cast<std::size_t>(k)], im[static_cast<std::size_t>(k)]) - c0;
}
