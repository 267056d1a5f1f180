// Number of whole frames in an open file after its data offset.
#pragma once

#include <cstdint>

namespace orux::dsp {

// (file bytes - ofs) / bpf for the open descriptor fd, at least 0; 0 when
// bpf < 1 or the file size cannot be read. May exceed a 32-bit count.
int64_t frameCount(int fd, int32_t ofs, int32_t bpf);

} // namespace orux::dsp
