// Builds the Kernels of one instruction set from the templates; included by
// exactly one source file per set, which defines ORUX_FFT_ISA first.
#ifndef ORUX_FFT_KERNELSET_H
#define ORUX_FFT_KERNELSET_H

#include "ComplexFft.h"
#include "Kernels.h"
#include "RealSplit.h"

#include <cstddef>

namespace orux::fft::ORUX_FFT_ISA {

// Runs the transform templates with one vector type and hands them out as a Kernels value. A real
// transform of 2^log2n floats works in place as a complex one of half that length, with the split
// step after it going forward and before it going back. Both inverses divide by the length, so
// they undo the forward calls.
template <class V>
struct KernelSet {
    static void realForward(float *p, int log2n)
    {
        const TwiddleTables &tables = TwiddleTables::instance();
        const std::size_t n = std::size_t{1} << log2n;
        const PairedData d{p};
        complexTransform<false, V>(d, log2n - 1, tables);
        // Pair 0 holds the sums of the even and the odd samples. Adding them gives bin 0,
        // subtracting them bin n/2, which lands at p[n], so p needs room for n + 2 floats.
        const float sum = p[0] + p[1];
        const float difference = p[0] - p[1];
        splitAllPairs<false, V>(d, log2n - 1, 0.5f, tables);
        p[0] = sum;
        p[1] = 0.0f;
        p[n] = difference;
        p[n + 1] = 0.0f;
    }

    static void realInverse(float *p, int log2n)
    {
        const TwiddleTables &tables = TwiddleTables::instance();
        const std::size_t n = std::size_t{1} << log2n;
        const float scale = 1.0f / static_cast<float>(n);
        const PairedData d{p};
        const float dc = p[0];
        const float nyquist = p[n];
        // For n = 2, samples 3 and 1 have dc 4 and nyquist 2; (4 + 2) / 2 and (4 - 2) / 2 restore
        // them.
        p[0] = (dc + nyquist) * scale;
        p[1] = (dc - nyquist) * scale;
        splitAllPairs<true, V>(d, log2n - 1, scale, tables);
        complexTransform<true, V>(d, log2n - 1, tables);
    }

    static void complexForward(float *re, float *im, int log2n)
    {
        complexTransform<false, V>(SplitData{re, im}, log2n, TwiddleTables::instance());
    }

    static void complexInverse(float *re, float *im, int log2n)
    {
        complexTransform<true, V>(SplitData{re, im}, log2n, TwiddleTables::instance());
        const std::size_t n = std::size_t{1} << log2n;
        const float factor = 1.0f / static_cast<float>(n);
        scale(re, n, factor);
        scale(im, n, factor);
    }

    static void scale(float *x, std::size_t n, float factor)
    {
        std::size_t i = 0;
        const V f = V::broadcast(factor);
        for (; i + V::width <= n; i += V::width)
            (V::load(x + i) * f).store(x + i);
        // Reached when n is smaller than the vector width.
        for (; i < n; ++i)
            x[i] *= factor;
    }

    static constexpr Kernels kernels() { return {realForward, realInverse, complexForward, complexInverse}; }
};

} // namespace orux::fft::ORUX_FFT_ISA

#endif
