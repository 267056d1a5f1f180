#include "frameCount.h"

#include <algorithm>
#include <limits>
#include <sys/stat.h>

namespace orux::dsp {

int32_t frameCount(int fd, int32_t ofs, int32_t bpf)
{
    struct stat status {};
    if (bpf < 1 || ::fstat(fd, &status) != 0)
        return 0;
    // A data offset past the end (a raw format set by hand) means no frames,
    // not a negative length; files above 2^31 frames report the most a
    // 32-bit position can address.
    const long long frames = (static_cast<long long>(status.st_size) - ofs) / bpf;
    return static_cast<int32_t>(std::clamp<long long>(frames, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace orux::dsp
