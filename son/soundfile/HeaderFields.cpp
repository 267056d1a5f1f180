/*
 * Bounds-aware helpers for reading headers and sizing sample data.
 */
#include "HeaderFields.h"

#include "OruxDsp.h"
#include "toolkit/SfChannelReader.h"

#include <algorithm>
#include <sys/stat.h>

bool readExactly(int fd, void *buffer, int64_t size, int64_t offset)
{
    return sfReadFully(fd, buffer, size, offset) == size;
}

int64_t fileSize(int fd)
{
    struct stat status {};
    if (sfstat(fd, &status) != 0)
        return -1;
    return status.st_size;
}

int64_t framesInData(int64_t fileBytes, int64_t ofs, uint64_t statedBytes, int64_t bpf)
{
    if (bpf < 1)
        return 0;
    // With 1000 file bytes, data at 44, a stated size of 4294967295 and 4-byte frames, 956 bytes
    // are held, giving 239 frames.
    const int64_t held = std::max<int64_t>(0, fileBytes - ofs);
    const auto bytes = static_cast<int64_t>(std::min<uint64_t>(statedBytes, static_cast<uint64_t>(held)));
    return bytes / bpf;
}
