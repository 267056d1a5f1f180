// Complex numbers held as a vector of real parts and a vector of imaginary
// parts, so every lane is one independent complex value.
#ifndef ORUX_FFT_COMPLEXVEC_H
#define ORUX_FFT_COMPLEXVEC_H

#include "SimdVec.h"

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

// a times the twiddle w, or its conjugate in the inverse direction, so one
// table serves both.
template <bool Inverse, class V>
ComplexVec<V> twiddled(ComplexVec<V> a, ComplexVec<V> w)
{
    if constexpr (Inverse)
        return {V::mulAdd(a.re, w.re, a.im * w.im), V::mulSub(a.im, w.re, a.re * w.im)};
    else
        return {V::mulSub(a.re, w.re, a.im * w.im), V::mulAdd(a.re, w.im, a.im * w.re)};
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
