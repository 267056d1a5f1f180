// One complex root of unity in double precision.
#ifndef ORUX_FFT_ROOTOFUNITY_H
#define ORUX_FFT_ROOTOFUNITY_H

#include <cstddef>

namespace orux::fft {

struct RootOfUnity {
    double re;
    double im;

    // e^(-2 pi i k / span) for any k; span is a power of two >= 1. Exact
    // where the value is 0 or +-1, and within an ulp of double elsewhere.
    static RootOfUnity of(std::size_t k, std::size_t span);

    friend RootOfUnity operator*(RootOfUnity a, RootOfUnity b)
    {
        return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
    }
};

} // namespace orux::fft

#endif
