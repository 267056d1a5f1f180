// A file opened by OruxDsp's sfopen with the default raw format, then read
// through its 16-bit and float signal readers at both ends.
#include "FuzzCheck.h"
#include "MemoryFile.h"
#include "OruxDsp.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr int kEdgeFrames = 64;

// The frames sfopen promises: what the file holds after ofs, whole frames.
int64_t expectedLength(const SfHeader &h, int64_t fileBytes)
{
    if (h.bpf <= 0 || h.ofs > fileBytes)
        return 0;
    return std::min<int64_t>((fileBytes - h.ofs) / h.bpf, INT32_MAX);
}

void readEdges(const SfHeader &h)
{
    if (h.nch < 1 || h.bpf < h.nch)
        return;
    const int count = std::min(h.len, kEdgeFrames);
    std::vector<short> shorts(kEdgeFrames);
    std::vector<float> floats(kEdgeFrames);
    for (int channel : {0, h.nch - 1}) {
        for (int start : {0, h.len - count}) {
            FUZZ_CHECK(getsig(&h, shorts.data(), count, start, channel) == count);
            FUZZ_CHECK(getsigf(&h, floats.data(), count, start, channel) == count);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const MemoryFile file(data, size);
    SfHeader h;
    conInitHead(&h, file.path().c_str());
    FUZZ_CHECK(sfopen(&h, 'r') == 1);
    if (h.fmt & SF_WAVE)
        FUZZ_CHECK(h.ofs == 44 && size >= 44);
    else
        FUZZ_CHECK(h.ofs == 0 && h.nch == 2 && h.bpf == 4 && h.sr == 48000 && h.fmt == 9);
    FUZZ_CHECK(h.len == expectedLength(h, static_cast<int64_t>(size)));
    readEdges(h);
    FUZZ_CHECK(sfclose(h.fd) == 0);
    return 0;
}
