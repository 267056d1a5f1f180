/*
 * Selects one kernel table per process: the environment override first, then AVX2 if it was built
 * and the processor supports it, otherwise the baseline.
 */
#include "Kernels.h"

#include <cstdlib>
#include <cstring>

namespace orux::fft {

#ifndef ORUX_FFT_AVX2_KERNELS
const Kernels *avx2Kernels()
{
    return nullptr;
}
#endif

namespace {

bool processorHasAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

const Kernels &chooseKernels()
{
    const char *forced = std::getenv("ORUX_FFT_KERNELS");
    if (forced && std::strcmp(forced, "baseline") == 0)
        return baselineKernels();
    const Kernels *avx2 = avx2Kernels();
    return avx2 && processorHasAvx2() ? *avx2 : baselineKernels();
}

} // namespace

const Kernels &activeKernels()
{
    // Initialised once, even under concurrent first calls, so later environment changes have no
    // effect.
    static const Kernels &chosen = chooseKernels();
    return chosen;
}

} // namespace orux::fft
