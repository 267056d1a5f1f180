// Complex numbers held as a vector of real parts and a vector of imaginary
// parts, so every lane is one independent complex value.
#ifndef ORUX_FFT_COMPLEXVEC_H
#define ORUX_FFT_COMPLEXVEC_H

#include "SimdVec.h"
#include "TwiddleTables.h"

namespace orux::fft::ORUX_FFT_ISA {

template <class V>
struct ComplexVec {
    V re;
    V im;

    friend ComplexVec operator+(ComplexVec a, ComplexVec b) { return {a.re + b.re, a.im + b.im}; }
    friend ComplexVec operator-(ComplexVec a, ComplexVec b) { return {a.re - b.re, a.im - b.im}; }
    ComplexVec conj() const { return {re, -im}; }
    ComplexVec scaled(V s) const { return {re * s, im * s}; }
    ComplexVec reversed() const { return {re.reversed(), im.reversed()}; }
};

template <bool Inverse, class V>
ComplexVec<V> twiddled(ComplexVec<V> a, V wr, V wi)
{
    if constexpr (Inverse)
        return {V::mulAdd(a.re, wr, a.im * wi), V::mulSub(a.im, wr, a.re * wi)};
    else
        return {V::mulSub(a.re, wr, a.im * wi), V::mulAdd(a.re, wi, a.im * wr)};
}

// a times the twiddles at run[j..]; their conjugates for the inverse
// direction, so one table serves both.
template <bool Inverse, class V>
ComplexVec<V> twiddled(ComplexVec<V> a, TwiddleRun run, std::size_t j)
{
    return twiddled<Inverse>(a, V::load(run.re + j), V::load(run.im + j));
}

// a times -i (forward) or +i (inverse): a quarter turn in the transform's
// own direction.
template <bool Inverse, class V>
ComplexVec<V> quarterTurn(ComplexVec<V> a)
{
    if constexpr (Inverse)
        return {-a.im, a.re};
    else
        return {a.im, -a.re};
}

} // namespace orux::fft::ORUX_FFT_ISA

#endif
