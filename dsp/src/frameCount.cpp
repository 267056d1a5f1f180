#include "frameCount.h"

#include <algorithm>
#include <sys/stat.h>

namespace orux::dsp {

int64_t frameCount(int fd, int32_t ofs, int32_t bpf)
{
    struct stat status {};
    if (bpf < 1 || ::fstat(fd, &status) != 0)
        return 0;
    // A data offset past the end (a raw format set by hand) means no frames,
    // not a negative length.
    return std::max<int64_t>(0, (static_cast<int64_t>(status.st_size) - ofs) / bpf);
}

} // namespace orux::dsp
