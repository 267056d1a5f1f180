// In-place complex FFT of 2^log2n points: decimation in frequency with
// radix-4 stages (one radix-2 stage first when log2n is odd), then a
// bit-reversal permutation into natural order. The inverse direction uses
// the conjugate twiddles and does not scale. V is the widest vector type of
// the instruction set; narrower spans fall back to narrower vectors.
#ifndef ORUX_FFT_COMPLEXFFT_H
#define ORUX_FFT_COMPLEXFFT_H

#include "BitReversal.h"
#include "ComplexData.h"
#include "LongSpanTwiddles.h"
#include "TwiddleTables.h"

#include <cstddef>

namespace orux::fft::ORUX_FFT_ISA {

// Radix-4 butterfly without twiddles. The outputs land in bit-reversed leg
// order (sums of bins 4k, 4k+2, 4k+1, 4k+3), so that the stages together
// produce plain bit-reversed order.
template <bool Inverse, class V>
void butterfly4(ComplexVec<V> &a0, ComplexVec<V> &a1, ComplexVec<V> &a2, ComplexVec<V> &a3)
{
    const ComplexVec<V> t0 = a0 + a2;
    const ComplexVec<V> t1 = a0 - a2;
    const ComplexVec<V> t2 = a1 + a3;
    const ComplexVec<V> t3 = quarterTurn<Inverse>(a1 - a3);
    a0 = t0 + t2;
    a1 = t0 - t2;
    a2 = t1 + t3;
    a3 = t1 - t3;
}

// Butterflies j = begin .. end-1 of one radix-4 span of 4 * quarter points;
// the twiddle runs start at index begin.
template <bool Inverse, class V, class Data>
void radix4Butterflies(Data d, std::size_t quarter, std::size_t begin, std::size_t end, Radix4Twiddles tw)
{
    for (std::size_t j = begin; j < end; j += V::width) {
        const std::size_t t = j - begin;
        ComplexVec<V> a0 = d.template load<V>(j);
        ComplexVec<V> a1 = d.template load<V>(j + quarter);
        ComplexVec<V> a2 = d.template load<V>(j + 2 * quarter);
        ComplexVec<V> a3 = d.template load<V>(j + 3 * quarter);
        butterfly4<Inverse>(a0, a1, a2, a3);
        d.store(j, a0);
        d.store(j + quarter, twiddled<Inverse>(a1, Data::template loadTwiddles<V>(tw.w2, t)));
        d.store(j + 2 * quarter, twiddled<Inverse>(a2, Data::template loadTwiddles<V>(tw.w1, t)));
        d.store(j + 3 * quarter, twiddled<Inverse>(a3, Data::template loadTwiddles<V>(tw.w3, t)));
    }
}

// One radix-4 stage over `groups` consecutive spans of 2^log2Span points.
template <bool Inverse, class V, class Data>
void radix4Stage(Data d, int log2Span, std::size_t groups, const TwiddleTables &tables)
{
    const std::size_t span = std::size_t{1} << log2Span;
    const std::size_t quarter = span / 4;
    if (log2Span > TwiddleTables::maxLog2) {
        LongSpanTwiddles twiddles(span);
        for (std::size_t j = 0; j < quarter; j += LongSpanTwiddles::block) {
            const Radix4Twiddles tw = twiddles.radix4(j);
            for (std::size_t g = 0; g < groups; ++g)
                radix4Butterflies<Inverse, V>(d.at(g * span), quarter, j, j + LongSpanTwiddles::block, tw);
        }
        return;
    }
    const Radix4Twiddles tw = tables.radix4(log2Span);
    for (std::size_t g = 0; g < groups; ++g) {
        if (quarter < V::width)
            radix4Butterflies<Inverse, Vec1>(d.at(g * span), quarter, 0, quarter, tw);
        else
            radix4Butterflies<Inverse, V>(d.at(g * span), quarter, 0, quarter, tw);
    }
}

template <bool Inverse, class V, class Data>
void radix2Butterflies(Data d, std::size_t half, std::size_t begin, std::size_t end, TwiddleRun w)
{
    for (std::size_t j = begin; j < end; j += V::width) {
        const ComplexVec<V> a0 = d.template load<V>(j);
        const ComplexVec<V> a1 = d.template load<V>(j + half);
        d.store(j, a0 + a1);
        d.store(j + half, twiddled<Inverse>(a0 - a1, Data::template loadTwiddles<V>(w, j - begin)));
    }
}

// The radix-2 stage over all 2^log2Span points.
template <bool Inverse, class V, class Data>
void radix2Stage(Data d, int log2Span, const TwiddleTables &tables)
{
    const std::size_t half = (std::size_t{1} << log2Span) / 2;
    if (log2Span > TwiddleTables::maxLog2) {
        LongSpanTwiddles twiddles(std::size_t{1} << log2Span);
        for (std::size_t j = 0; j < half; j += LongSpanTwiddles::block)
            radix2Butterflies<Inverse, V>(d, half, j, j + LongSpanTwiddles::block, twiddles.roots(j));
    } else if (half < V::width) {
        radix2Butterflies<Inverse, Vec1>(d, half, 0, half, tables.roots(log2Span));
    } else {
        radix2Butterflies<Inverse, V>(d, half, 0, half, tables.roots(log2Span));
    }
}

#if ORUX_FFT_HAVE_VEC4
// The last two radix-4 stages (spans 16 and 4) of `points` / 16 blocks of
// 16, Q::width / 4 blocks at a time, in registers. Each 128-bit lane holds
// one block: the span-16 legs are its four quads with j = 0..3 across the
// lane; a transpose then turns the quads' elements into the legs of the
// span-4 butterflies, with one quad per lane.
template <bool Inverse, class Q, class Data>
void radix4Last16(Data d, std::size_t points, const TwiddleTables &tables)
{
    const Radix4Twiddles tw = tables.radix4(4);
    const auto repeated = [](TwiddleRun run) {
        return ComplexVec<Q>{Q::loadQuadRepeated(run.re), Q::loadQuadRepeated(run.im)};
    };
    const ComplexVec<Q> w1 = repeated(tw.w1);
    const ComplexVec<Q> w2 = repeated(tw.w2);
    const ComplexVec<Q> w3 = repeated(tw.w3);
    constexpr std::size_t blocksPerStep = Q::width / 4;
    for (std::size_t b = 0; b < points; b += 16 * blocksPerStep) {
        const Data block = d.at(b);
        ComplexVec<Q> q0 = block.template loadQuads<Q>(0, 16);
        ComplexVec<Q> q1 = block.template loadQuads<Q>(4, 16);
        ComplexVec<Q> q2 = block.template loadQuads<Q>(8, 16);
        ComplexVec<Q> q3 = block.template loadQuads<Q>(12, 16);
        butterfly4<Inverse>(q0, q1, q2, q3);
        q1 = twiddled<Inverse>(q1, w2);
        q2 = twiddled<Inverse>(q2, w1);
        q3 = twiddled<Inverse>(q3, w3);
        Q::transposeQuads(q0.re, q1.re, q2.re, q3.re);
        Q::transposeQuads(q0.im, q1.im, q2.im, q3.im);
        butterfly4<Inverse>(q0, q1, q2, q3);
        Q::transposeQuads(q0.re, q1.re, q2.re, q3.re);
        Q::transposeQuads(q0.im, q1.im, q2.im, q3.im);
        block.storeQuads(0, 16, q0);
        block.storeQuads(4, 16, q1);
        block.storeQuads(8, 16, q2);
        block.storeQuads(12, 16, q3);
    }
}
#endif

// The stages of spans 16 and 4 over all blocks of `points`, a multiple of 16.
template <bool Inverse, class V, class Data>
void lastTwoStages(Data d, std::size_t points, const TwiddleTables &tables)
{
#if ORUX_FFT_HAVE_VEC8
    if constexpr (V::width == 8) {
        if (points >= 32) {
            radix4Last16<Inverse, Vec8>(d, points, tables);
            return;
        }
    }
#endif
#if ORUX_FFT_HAVE_VEC4
    radix4Last16<Inverse, Vec4>(d, points, tables);
#else
    radix4Stage<Inverse, V>(d, 4, points / 16, tables);
    radix4Stage<Inverse, V>(d, 2, points / 4, tables);
#endif
}

// Blocks up to this size run stage by stage; larger ones depth first, so
// that the smaller spans run while their block is still in cache.
constexpr int breadthFirstLog2 = 11;

// All radix-4 stages of one block of 4^k points.
template <bool Inverse, class V, class Data>
void radix4Tree(Data d, int log2Span, const TwiddleTables &tables)
{
    if (log2Span > breadthFirstLog2) {
        radix4Stage<Inverse, V>(d, log2Span, 1, tables);
        const std::size_t quarter = (std::size_t{1} << log2Span) / 4;
        for (std::size_t q = 0; q < 4; ++q)
            radix4Tree<Inverse, V>(d.at(q * quarter), log2Span - 2, tables);
        return;
    }
    const std::size_t points = std::size_t{1} << log2Span;
    int log2Stage = log2Span;
    for (; log2Stage > 4; log2Stage -= 2)
        radix4Stage<Inverse, V>(d, log2Stage, points >> log2Stage, tables);
    if (log2Stage == 4)
        lastTwoStages<Inverse, V>(d, points, tables);
    else if (log2Stage == 2)
        radix4Stage<Inverse, V>(d, 2, points / 4, tables);
}

// Unscaled transform of 2^log2n points, in natural order on return.
template <bool Inverse, class V, class Data>
void complexTransform(Data d, int log2n, const TwiddleTables &tables)
{
    if (log2n % 2 == 1) {
        radix2Stage<Inverse, V>(d, log2n, tables);
        radix4Tree<Inverse, V>(d, log2n - 1, tables);
        radix4Tree<Inverse, V>(d.at(std::size_t{1} << (log2n - 1)), log2n - 1, tables);
    } else {
        radix4Tree<Inverse, V>(d, log2n, tables);
    }
    bitReverse(d, log2n);
}

} // namespace orux::fft::ORUX_FFT_ISA

#endif
