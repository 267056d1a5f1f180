/*
 * Writes a WAVE file in three steps that must run in order: begin() lays down a header with zero
 * sizes, append() adds sample bytes behind it, and finish() fills in the sizes. m_dataBytes ties
 * them together: it places the next append and gives the final sizes. All writes go through
 * writeAt at explicit offsets, so the descriptor's own position plays no part. When the RIFF size
 * outgrows 32 bits, finish() rewrites the front of the file as RF64.
 */
#include "CacheWaveWriter.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace {

constexpr int64_t kDs64Body = 28;                     // RIFF size, data size, frame count, table length
// The layout puts the format chunk at byte 48, the data header at 72 and the first sample at 80.
constexpr int64_t kFmtAt = 12 + 8 + kDs64Body;        // after "RIFF", size, "WAVE" and the reserve
constexpr int64_t kFmtBody = 16;
constexpr int64_t kDataHeaderAt = kFmtAt + 8 + kFmtBody;
constexpr int64_t kDataAt = kDataHeaderAt + 8;
constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint32_t kSizeInDs64 = 0xffffffff;

// Appends the low bytes of value, least significant first: 0x1234 in 2 bytes gives 34 12. Higher
// bytes are dropped.
void put(std::vector<unsigned char> &out, uint64_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        out.push_back(static_cast<unsigned char>(value >> (8 * k)));
}

void putId(std::vector<unsigned char> &out, const char *id) { out.insert(out.end(), id, id + 4); }

} // namespace

bool CacheWaveWriter::writeAt(const void *bytes, int64_t count, int64_t offset)
{
    const auto *p = static_cast<const unsigned char *>(bytes);
    while (count > 0) {
        const ssize_t done = ::pwrite(m_fd, p, static_cast<size_t>(count), offset);
        if (done < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno and could repeat forever, so it is reported as a full
        // disk.
        if (done <= 0) {
            m_error = done < 0 ? errno : ENOSPC;
            return false;
        }
        p += done;
        offset += done;
        count -= done;
    }
    return true;
}

bool CacheWaveWriter::begin()
{
    const CacheSampleLayout &l = m_layout;
    const uint32_t frameBytes = static_cast<uint32_t>(l.channels * l.sampleBytes);
    std::vector<unsigned char> head;
    putId(head, "RIFF");
    put(head, 0, 4);
    putId(head, "WAVE");
    putId(head, "JUNK");
    put(head, kDs64Body, 4);
    // The reserve has the size of a ds64 body, so finish() can replace it without moving the
    // samples.
    head.insert(head.end(), kDs64Body, 0);
    putId(head, "fmt ");
    put(head, kFmtBody, 4);
    put(head, l.floating ? kTagFloat : kTagPcm, 2);
    put(head, static_cast<uint32_t>(l.channels), 2);
    put(head, static_cast<uint32_t>(l.rate), 4);
    put(head, static_cast<uint64_t>(l.rate) * frameBytes, 4);
    put(head, frameBytes, 2);
    put(head, static_cast<uint32_t>(8 * l.sampleBytes), 2);
    putId(head, "data");
    put(head, 0, 4);
    return writeAt(head.data(), static_cast<int64_t>(head.size()), 0);
}

bool CacheWaveWriter::append(const void *bytes, int64_t count)
{
    if (!writeAt(bytes, count, kDataAt + m_dataBytes))
        return false;
    // Advances only after the whole block is written, so a failed append does not count towards
    // the sizes.
    m_dataBytes += count;
    return true;
}

bool CacheWaveWriter::finish()
{
    const unsigned char pad = 0;
    // RIFF chunks take an even number of bytes. The pad counts in the RIFF size but not in the
    // data size: 5 sample bytes give 72 + 5 + 1 = 78 and 5.
    const int64_t padBytes = m_dataBytes & 1;
    if (padBytes != 0 && !writeAt(&pad, 1, kDataAt + m_dataBytes))
        return false;
    const uint64_t riffBytes = static_cast<uint64_t>(kDataAt - 8 + m_dataBytes + padBytes);
    std::vector<unsigned char> head;
    if (riffBytes <= 0xffffffffu) {
        put(head, riffBytes, 4);
        if (!writeAt(head.data(), 4, 4))
            return false;
        head.clear();
        put(head, static_cast<uint64_t>(m_dataBytes), 4);
        return writeAt(head.data(), 4, kDataHeaderAt + 4);
    }
    // RF64: the 32-bit fields say "see ds64", which holds the true sizes.
    const int64_t frameBytes = int64_t{m_layout.channels} * m_layout.sampleBytes;
    // This header is 12 + 8 + 28 = 48 bytes long and ends where the format chunk starts, so that
    // chunk stays as begin() wrote it.
    putId(head, "RF64");
    put(head, kSizeInDs64, 4);
    putId(head, "WAVE");
    putId(head, "ds64");
    put(head, kDs64Body, 4);
    put(head, riffBytes, 8);
    put(head, static_cast<uint64_t>(m_dataBytes), 8);
    put(head, static_cast<uint64_t>(m_dataBytes / frameBytes), 8);
    put(head, 0, 4);
    std::vector<unsigned char> dataSize;
    put(dataSize, kSizeInDs64, 4);
    return writeAt(head.data(), static_cast<int64_t>(head.size()), 0) &&
           writeAt(dataSize.data(), 4, kDataHeaderAt + 4);
}
