// Walks the chunks of a RIFF file. Any thread, on different descriptors.
#pragma once

#include <cstdint>
#include <optional>

struct RiffChunk {
    int64_t offset = 0; // byte offset of the 8-byte chunk header
    uint32_t size = 0;  // size of the body as stored
};

// Finds the first chunk with identifier id at or after byte offset from,
// stepping from header to header by 8 + the stored size (an odd size is not
// rounded up). Because writers that do pad odd chunks are common too, a
// header that does not start with a printable identifier after an odd-sized
// chunk is looked for one byte further on. The walk ends, without a chunk,
// at the first header that cannot be read in full or that steps past the
// file's end (fileBytes); steps always go forward, so every walk ends.
std::optional<RiffChunk> findRiffChunk(int fd, int64_t fileBytes, int64_t from, const char *id);
