// Twiddles of spans longer than the tables hold, made block by block on the
// stack while a stage runs, so long transforms need no allocation.
#ifndef ORUX_FFT_LONGSPANTWIDDLES_H
#define ORUX_FFT_LONGSPANTWIDDLES_H

#include "RootOfUnity.h"
#include "TwiddleTables.h"

#include <cstddef>

namespace orux::fft {

class LongSpanTwiddles {
public:
    // Twiddles come in runs of this many consecutive indices.
    static constexpr std::size_t block = 64;

    // span: a power of two of at least 4 * block points.
    explicit LongSpanTwiddles(std::size_t span);

    // w^j for j = begin .. begin + block - 1, w = e^(-2 pi i / span).
    TwiddleRun roots(std::size_t begin);
    // w^j, w^2j and w^3j for the same indices.
    Radix4Twiddles radix4(std::size_t begin);

private:
    void fill(std::size_t begin, int powers);
    TwiddleRun run(int power) const;

    std::size_t m_span;
    RootOfUnity m_steps[block];
    float m_values[3][2][block];
};

} // namespace orux::fft

#endif
