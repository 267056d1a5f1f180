/*
 * Recognises a Wave64 file by its two leading GUIDs, then walks the chunks until it has both a
 * format and a data chunk, in either order. Their body offsets and sizes go to readWaveChunks,
 * which judges the encoding and fills the record. The walk itself only reads rec.fd, so a NotMine
 * from it leaves the record as it was.
 */
#include "Wave64Reader.h"

#include "HeaderFields.h"
#include "WaveFormatChunk.h"

#include <cstring>
#include <optional>

namespace {

using Guid = unsigned char[16];

// The first four bytes spell the RIFF identifier; the rest tell Wave64 apart.
constexpr Guid kRiffGuid = {'r', 'i', 'f', 'f', 0x2e, 0x91, 0xcf, 0x11, 0xa5, 0xd6, 0x28, 0xdb, 0x04, 0xc1, 0x00, 0x00};
constexpr Guid kWaveGuid = {'w', 'a', 'v', 'e', 0xf3, 0xac, 0xd3, 0x11, 0x8c, 0xd1, 0x00, 0xc0, 0x4f, 0x8e, 0xdb, 0x8a};
constexpr Guid kFmtGuid = {'f', 'm', 't', ' ', 0xf3, 0xac, 0xd3, 0x11, 0x8c, 0xd1, 0x00, 0xc0, 0x4f, 0x8e, 0xdb, 0x8a};
constexpr Guid kDataGuid = {'d', 'a', 't', 'a', 0xf3, 0xac, 0xd3, 0x11, 0x8c, 0xd1, 0x00, 0xc0, 0x4f, 0x8e, 0xdb, 0x8a};

constexpr int64_t kGuidBytes = 16;
constexpr int64_t kChunkHeaderBytes = 24;             // GUID, 64-bit size
constexpr int64_t kFileHeaderBytes = kChunkHeaderBytes + kGuidBytes; // riff chunk header, wave GUID
constexpr uint64_t kAlignment = 8;

bool isGuid(const unsigned char *p, const Guid &guid) { return std::memcmp(p, guid, kGuidBytes) == 0; }

struct Chunk {
    int64_t body = 0;
    uint64_t size = 0; // body bytes
};

} // namespace

SfReaderResult readWave64Header(SfRecord &rec)
{
    unsigned char head[kFileHeaderBytes];
    if (!readExactly(rec.fd, head, kFileHeaderBytes, 0) || !isGuid(head, kRiffGuid) ||
        !isGuid(head + kChunkHeaderBytes, kWaveGuid))
        return {};
    const int64_t fileBytes = fileSize(rec.fd);

    // The data chunk alone may run past the end (a take cut short).
    std::optional<Chunk> format;
    std::optional<Chunk> data;
    unsigned char header[kChunkHeaderBytes];
    for (int64_t at = kFileHeaderBytes; !(format && data) && at + kChunkHeaderBytes <= fileBytes;) {
        if (!readExactly(rec.fd, header, kChunkHeaderBytes, at))
            break;
        const uint64_t size = le64(header + kGuidBytes);
        // The stated size includes the header, so a smaller one would wrap the unsigned
        // subtraction below, and a size of 0 would never move the walk forward.
        if (size < kChunkHeaderBytes)
            break;
        const Chunk chunk{at + kChunkHeaderBytes, size - kChunkHeaderBytes};
        if (isGuid(header, kDataGuid) && !data)
            data = chunk;
        else if (isGuid(header, kFmtGuid) && !format)
            format = chunk;
        // Tested after the chunk is recorded, so a data chunk cut short still counts. It also
        // keeps the cast below within int64_t.
        if (size > static_cast<uint64_t>(fileBytes - at))
            break;
        // Rounds up to the next 8-byte boundary: a size of 30 advances by 37 / 8 * 8 = 32 bytes.
        at += static_cast<int64_t>((size + kAlignment - 1) / kAlignment * kAlignment);
    }
    if (!format || !data)
        return {};
    return readWaveChunks(rec.fd, {format->body, format->size, data->body, data->size}, fileBytes, rec);
}
