// The transforms behind the exported functions, compiled once per
// instruction set; the fastest set the processor runs is chosen once.
#ifndef ORUX_FFT_KERNELS_H
#define ORUX_FFT_KERNELS_H

namespace orux::fft {

// Each function takes the base-2 logarithm of the length, already checked
// by the caller: 1..15 for the real transforms, 1..30 for the complex ones.
struct Kernels {
    // cfast without the length check: p holds 2^log2n + 2 floats.
    void (*realForward)(float *p, int log2n);
    // cfsst without the length check.
    void (*realInverse)(float *p, int log2n);
    // fft, and ifft including its 1/n scaling.
    void (*complexForward)(float *re, float *im, int log2n);
    void (*complexInverse)(float *re, float *im, int log2n);
};

// Plain x86-64 (SSE2), or scalar code on other processors.
const Kernels &baselineKernels();
// AVX2 with FMA; null when the library was built without them.
const Kernels *avx2Kernels();

// The set in use: AVX2 when both it was built and the processor has it,
// unless the environment variable ORUX_FFT_KERNELS is "baseline" (for
// comparisons and tests). Chosen on the first call; safe from any thread.
const Kernels &activeKernels();

} // namespace orux::fft

#endif
