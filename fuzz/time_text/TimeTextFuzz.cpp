// Typed times ("1m2s", "480F") and OruxDsp's location texts ("start_end").
// The first four input bytes are the sampling rate as a float, any value a
// damaged header or setting could give; the rest is the text.
#include "FuzzCheck.h"
#include "OruxDsp.h"
#include "toolkit/TimeNotation.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    float sr;
    std::memcpy(&sr, data, 4);
    const std::string text(reinterpret_cast<const char *>(data + 4), size - 4);
    sfTimeToFrames(text, sr);

    SfHeader h;
    conInitHead(&h, "location");
    std::memcpy(&h.sr, data, 4); // the same bits as a whole number
    h.len = 0;
    const int frames = getloc(&h, text.c_str()); // up to the first NUL, as a C caller passes it
    FUZZ_CHECK(h.len == 0);
    FUZZ_CHECK(int64_t{frames} == std::clamp<int64_t>(int64_t{h.end} - h.begin, INT32_MIN, INT32_MAX));
    return 0;
}
