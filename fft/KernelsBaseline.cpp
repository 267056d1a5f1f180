// Builds the baseline kernel table; the macro must precede the include because it names the
// templates' namespace.
#define ORUX_FFT_ISA baseline
#include "KernelSet.h"

namespace orux::fft {

const Kernels &baselineKernels()
{
#if ORUX_FFT_HAVE_VEC4
    static constexpr Kernels set = baseline::KernelSet<baseline::Vec4>::kernels();
#else
    static constexpr Kernels set = baseline::KernelSet<baseline::Vec1>::kernels();
#endif
    return set;
}

} // namespace orux::fft
