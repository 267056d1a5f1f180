// Location texts "start_end" as frame ranges of an open file.
#include "OruxDsp.h"

#include "frameCount.h"
#include "saturate.h"
#include "timeText.h"

#include <algorithm>
#include <string_view>

namespace {

using orux::dsp::maxLocationPart;
using orux::dsp::saturateToInt32;
using orux::dsp::timeTextFrames;

// Characters past the first 127 of a part are ignored.
std::string_view limited(std::string_view part)
{
    return part.substr(0, maxLocationPart);
}

} // namespace

extern "C" int getloc(SfHeader *h, const char *text)
{
    // getloc never fails: a file that grew past 32-bit positions after sfopen
    // is seen up to the last frame they address.
    h->len = static_cast<int32_t>(std::min<int64_t>(orux::dsp::frameCount(h->fd, h->ofs, h->bpf), INT32_MAX));
    const std::string_view location(text);
    if (location.empty() || location == "_") {
        h->begin = 0;
        h->end = h->len;
        return h->len;
    }

    const size_t split = location.find('_');
    long long begin = timeTextFrames(limited(location.substr(0, split)), h->sr);
    if (begin < 0)
        begin += h->len;

    long long end = begin;
    if (split != std::string_view::npos) {
        const std::string_view endPart = limited(location.substr(split + 1));
        if (endPart.empty())
            end = h->len;
        else if (endPart.front() == '-')
            end = begin - timeTextFrames(endPart.substr(1), h->sr);
        else if (endPart.front() == '+')
            end = begin + timeTextFrames(endPart.substr(1), h->sr);
        else
            end = timeTextFrames(endPart, h->sr);
    }

    h->begin = saturateToInt32(begin);
    h->end = saturateToInt32(end);
    return saturateToInt32(static_cast<long long>(h->end) - h->begin);
}
