/*
 * Moves spectral settings into a workable range: shared rules settle the FFT length, window, range
 * and top frequency, then the sonagram and spectrum variants add their own.
 */
#include "UsableParams.h"

#include <algorithm>
#include <bit>

int sfUsableLfft(int n)
{
    if (n <= kSfSmallestLfft)
        return kSfSmallestLfft;
    if (n >= kSfLargestLfft)
        return kSfLargestLfft;
    const unsigned below = std::bit_floor(static_cast<unsigned>(n));
    // With 24, below is 16 and above 32; both are 8 away, and the strict comparison picks 32,
    // while 23 gives 16.
    const unsigned above = below == static_cast<unsigned>(n) ? below : below * 2;
    return static_cast<int>(n - below < above - n ? below : above);
}

SfSpecParams sfUsableCommonParams(SfSpecParams p, int sr)
{
    p.Lfft = sfUsableLfft(p.Lfft);
    if (p.Lwdw < 1 || p.Lwdw > p.Lfft)
        p.Lwdw = p.Lfft;
    p.Range = std::max(p.Range, 1);
    // Written so that a NaN Fmax also lands on the Nyquist frequency.
    if (!(p.Fmax <= sr * 0.5f))
        p.Fmax = sr * 0.5f;
    return p;
}

SfSpecParams sfUsableSonagramParams(const SfSpecParams &params, int sr)
{
    SfSpecParams p = sfUsableCommonParams(params, sr);
    p.Fmin = 0.0f;
    // Needs the corrected Lfft, which is at least 16, so the division is defined.
    const double binHz = static_cast<double>(sr) / p.Lfft;
    if (!(p.Fmax >= binHz))
        p.Fmax = static_cast<float>(binHz);
    return p;
}

SfSpecParams sfUsableSpectrumParams(const SfSpecParams &params, int sr)
{
    SfSpecParams p = sfUsableCommonParams(params, sr);
    if (p.Shift < 1)
        p.Shift = p.Lfft;
    return p;
}
