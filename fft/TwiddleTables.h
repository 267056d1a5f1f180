// Read-only tables of the complex roots of unity the transforms multiply by.
// Shared by the kernels of every instruction set, so nothing here is inline.
#ifndef ORUX_FFT_TWIDDLETABLES_H
#define ORUX_FFT_TWIDDLETABLES_H

#include <cstddef>

namespace orux::fft {

// Real and imaginary parts of consecutive twiddles, index 0 first.
struct TwiddleRun {
    const float *re;
    const float *im;
};

// The three twiddles of a radix-4 butterfly at index j of a span: w^j,
// w^2j and w^3j.
struct Radix4Twiddles {
    TwiddleRun w1;
    TwiddleRun w2;
    TwiddleRun w3;
};

// Tables for spans of 2 to 2^maxLog2 points, built once on first use (in
// double precision, rounded to float) and never changed afterwards, so any
// number of threads may read them at once.
class TwiddleTables {
public:
    static constexpr int maxLog2 = 15;

    static const TwiddleTables &instance();

    // e^(-2 pi i j / L) for j < L/2, L = 2^log2Span, 1 <= log2Span <= maxLog2.
    TwiddleRun roots(int log2Span) const;
    // Twiddles of the radix-4 butterflies of a span L = 2^log2Span,
    // 2 <= log2Span <= maxLog2, for j < L/4.
    Radix4Twiddles radix4(int log2Span) const;

    TwiddleTables(const TwiddleTables &) = delete;
    TwiddleTables &operator=(const TwiddleTables &) = delete;

private:
    TwiddleTables();

    // Per span: L/2 roots then L/4 cubes, each as all real parts followed by
    // all imaginary parts.
    static constexpr std::size_t valueCount = 3 * (std::size_t{1} << maxLog2);

    std::size_t m_rootsOffset[maxLog2 + 1] = {};
    std::size_t m_cubesOffset[maxLog2 + 1] = {};
    float m_values[valueCount] = {};
};

} // namespace orux::fft

#endif
