// Compiled with -mavx2 -mfma; nothing here runs before activeKernels() has
// checked the processor.
#define ORUX_FFT_ISA avx2
#include "KernelSet.h"

namespace orux::fft {

const Kernels *avx2Kernels()
{
    static constexpr Kernels set = avx2::KernelSet<avx2::Vec8>::kernels();
    return &set;
}

} // namespace orux::fft
