#include "Rf64Reader.h"

#include "HeaderFields.h"
#include "WaveFormatChunk.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int64_t kRiffHeaderBytes = 12; // "RF64" or "BW64", size, "WAVE"
constexpr int64_t kChunkHeaderBytes = 8; // id, 32-bit size
constexpr int64_t kDs64FixedBytes = 28;  // file, data and sample sizes (64-bit each), table length
constexpr int64_t kDataSizeOffset = 8;
constexpr int64_t kTableLengthOffset = 24;
constexpr int64_t kTableEntryBytes = 12; // chunk id, 64-bit size
constexpr uint32_t kSizeInDs64 = 0xffffffff;

struct Ds64 {
    int64_t end = 0;     // byte offset after the chunk (and its pad byte)
    int64_t table = 0;   // byte offset of the first table entry
    int64_t entries = 0; // entries that the chunk really holds
    uint64_t dataBytes = 0;
};

std::optional<Ds64> readDs64(int fd, int64_t fileBytes)
{
    unsigned char head[kChunkHeaderBytes];
    unsigned char fixed[kDs64FixedBytes];
    constexpr int64_t body = kRiffHeaderBytes + kChunkHeaderBytes;
    if (!readExactly(fd, head, kChunkHeaderBytes, kRiffHeaderBytes) || !isTag(head, "ds64"))
        return std::nullopt;
    const int64_t size = le32(head + 4);
    if (size < kDs64FixedBytes || body + size > fileBytes || !readExactly(fd, fixed, kDs64FixedBytes, body))
        return std::nullopt;
    const int64_t room = (size - kDs64FixedBytes) / kTableEntryBytes;
    return Ds64{body + size + (size & 1), body + kDs64FixedBytes,
                std::min<int64_t>(le32(fixed + kTableLengthOffset), room), le64(fixed + kDataSizeOffset)};
}

// The 64-bit size that the ds64 table gives the chunk id.
std::optional<uint64_t> tableSize(int fd, const Ds64 &ds64, const unsigned char *id)
{
    unsigned char entry[kTableEntryBytes];
    for (int64_t k = 0; k < ds64.entries; ++k) {
        if (!readExactly(fd, entry, kTableEntryBytes, ds64.table + k * kTableEntryBytes))
            break;
        if (std::equal(entry, entry + 4, id))
            return le64(entry + 4);
    }
    return std::nullopt;
}

struct Chunk {
    int64_t body = 0;
    uint64_t size = 0;
};

} // namespace

SfReaderResult readRf64Header(SfRecord &rec)
{
    unsigned char head[kRiffHeaderBytes];
    if (!readExactly(rec.fd, head, kRiffHeaderBytes, 0) || !(isTag(head, "RF64") || isTag(head, "BW64")) ||
        !isTag(head + 8, "WAVE"))
        return {};
    const int64_t fileBytes = fileSize(rec.fd);
    const std::optional<Ds64> ds64 = readDs64(rec.fd, fileBytes);
    if (!ds64)
        return {};

    // The walk stops at the first chunk it cannot size or step over; the
    // data chunk alone may run past the end (a take cut short).
    std::optional<Chunk> format;
    std::optional<Chunk> data;
    unsigned char header[kChunkHeaderBytes];
    for (int64_t at = ds64->end; !(format && data) && at + kChunkHeaderBytes <= fileBytes;) {
        if (!readExactly(rec.fd, header, kChunkHeaderBytes, at))
            break;
        const bool isData = isTag(header, "data");
        const uint32_t stated = le32(header + 4);
        const std::optional<uint64_t> size = stated != kSizeInDs64 ? std::optional<uint64_t>(stated)
                                             : isData              ? std::optional<uint64_t>(ds64->dataBytes)
                                                                   : tableSize(rec.fd, *ds64, header);
        if (!size)
            break;
        const int64_t body = at + kChunkHeaderBytes;
        if (isData && !data)
            data = Chunk{body, *size};
        else if (isTag(header, "fmt ") && !format)
            format = Chunk{body, *size};
        if (*size > static_cast<uint64_t>(fileBytes - body))
            break;
        at = body + static_cast<int64_t>(*size + (*size & 1));
    }
    if (!format || !data)
        return {};
    return readWaveChunks(rec.fd, {format->body, format->size, data->body, data->size}, fileBytes, rec);
}
