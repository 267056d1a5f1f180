/*
 * Searches a RIFF file for a chunk by hopping between headers, tolerating odd chunks with or
 * without padding.
 */
#include "RiffChunks.h"

#include "HeaderFields.h"

namespace {

bool printableId(const unsigned char *p)
{
    for (int k = 0; k < 4; ++k) {
        if (p[k] < 0x20 || p[k] > 0x7e)
            return false;
    }
    return true;
}

} // namespace

std::optional<RiffChunk> findRiffChunk(int fd, int64_t fileBytes, int64_t from, const char *id)
{
    int64_t at = from;
    bool afterOddChunk = false;
    unsigned char header[8];
    while (at + 8 <= fileBytes && readExactly(fd, header, 8, at)) {
        // A chunk at 12 with size 5 leads to 25; an unprintable identifier there moves the search
        // to 26, once only.
        if (afterOddChunk && !printableId(header)) {
            afterOddChunk = false;
            ++at; // the pad byte of the odd chunk before
            continue;
        }
        const uint32_t size = le32(header + 4);
        // Tested before the bounds check, so a matching chunk is returned even if its body runs
        // past the file's end.
        if (isTag(header, id))
            return RiffChunk{at, size};
        const int64_t next = at + 8 + int64_t{size};
        if (next > fileBytes)
            return std::nullopt;
        afterOddChunk = (size & 1u) != 0;
        at = next;
    }
    return std::nullopt;
}
