// The step between a real transform of n points and the complex transform
// of N = n/2 points whose inputs are the samples taken in (even, odd) pairs.
// Forward: Z = FFT(x[2m] + i x[2m+1]) becomes bins 0..N of x, with
//   X[k] = E + O, X[N-k] = conj(E - O), where
//   E = (Z[k] + conj Z[N-k])/2, O = -i W^k (Z[k] - conj Z[N-k])/2, W = e^(-2 pi i/n).
// Inverse: solving for Z gives the same form with +i and conj W^k; there h
// is 1/n instead of 1/2, which also scales for the unscaled inverse complex
// transform that follows.
#ifndef ORUX_FFT_REALSPLIT_H
#define ORUX_FFT_REALSPLIT_H

#include "ComplexData.h"
#include "TwiddleTables.h"

#include <cstddef>

namespace orux::fft::ORUX_FFT_ISA {

// Bin pairs (k, N-k) for k = begin .. end-1 of N = `half` complex values,
// with scale h; roots holds W^k.
// Each pair is read before either is written, so the pairs may meet at N/2.
template <bool Inverse, class V>
void splitPairs(PairedData d, std::size_t half, std::size_t begin, std::size_t end, TwiddleRun roots, V h)
{
    for (std::size_t k = begin; k < end; k += V::width) {
        const std::size_t mirror = half - k - (V::width - 1);
        const ComplexVec<V> a = d.load<V>(k);
        const ComplexVec<V> b = d.load<V>(mirror).reversed().conj();
        const ComplexVec<V> even = (a + b).scaled(h);
        const ComplexVec<V> w = PairedData::loadTwiddles<V>(roots, k);
        const ComplexVec<V> odd = quarterTurn<Inverse>(twiddled<Inverse>((a - b).scaled(h), w));
        d.store(k, even + odd);
        d.store(mirror, (even - odd).conj().reversed());
    }
}

// Pairs 1 .. N/2 of a packed array of N = 2^log2Half complex values.
template <bool Inverse, class V>
void splitAllPairs(PairedData d, int log2Half, float h, const TwiddleTables &tables)
{
    const std::size_t half = std::size_t{1} << log2Half;
    const TwiddleRun w = tables.roots(log2Half + 1);
    const std::size_t last = half / 2;
    std::size_t k = 1;
    if (last >= V::width) {
        const std::size_t vectorEnd = 1 + last / V::width * V::width;
        splitPairs<Inverse, V>(d, half, k, vectorEnd, w, V::broadcast(h));
        k = vectorEnd;
    }
    splitPairs<Inverse, Vec1>(d, half, k, last + 1, w, Vec1::broadcast(h));
}

} // namespace orux::fft::ORUX_FFT_ISA

#endif
