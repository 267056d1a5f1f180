// Collects the metadata of a RIFF/WAVE, RF64 or BW64 file by walking its
// chunks. Pure; any thread.
#pragma once

#include "FileMetadata.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// Reads exactly size bytes at byte offset into into; false when fewer came.
using MetadataReadAt = std::function<bool(int64_t offset, unsigned char *into, size_t size)>;

// Each metadata chunk is read up to this many bytes; the rest is not looked at.
inline constexpr size_t kMaxMetadataChunkBytes = size_t{1} << 22;

// The metadata of the file of fileBytes bytes that readAt reads; empty for
// any other kind of file. The walk steps from chunk to chunk (over the pad
// byte of an odd chunk, or without one where the writer left it out), takes
// the 64-bit data size of an RF64/BW64 "ds64" chunk for a "data" chunk whose
// size reads 0xFFFFFFFF, and ends at a header that does not fit the file.
// Chunks cut short by the file's end give what they hold.
FileMetadata readWaveMetadata(const MetadataReadAt &readAt, int64_t fileBytes);
