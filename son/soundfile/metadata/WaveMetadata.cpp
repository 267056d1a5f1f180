/*
 * Walks the chunks of a RIFF, RF64 or BW64 file through a read callback and gathers its metadata
 * into one FileMetadata. walk() steps from header to header, and take() loads the bodies that
 * matter and hands them to their parsers. The 64-bit size found in ds64 is remembered, since a
 * later data chunk may need it to be stepped over. Label lists are held back until the walk has
 * ended.
 */
#include "WaveMetadata.h"

#include "MetadataChunks.h"
#include "HeaderFields.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kSizeInDs64 = 0xFFFFFFFFu;
constexpr size_t kDs64DataSize = 8; // body offset of the 64-bit data size

bool printableId(const unsigned char *p)
{
    return std::all_of(p, p + 4, [](unsigned char c) { return c >= 0x20 && c <= 0x7e; });
}

class ChunkWalk {
public:
    ChunkWalk(const MetadataReadAt &readAt, int64_t fileBytes) : m_readAt(readAt), m_fileBytes(fileBytes) {}

    FileMetadata run()
    {
        unsigned char header[12];
        if (m_fileBytes < 12 || !m_readAt(0, header, 12) || !isTag(header + 8, "WAVE"))
            return {};
        if (!isTag(header, "RIFF") && !isTag(header, "RF64") && !isTag(header, "BW64"))
            return {};
        walk(12);
        for (const std::vector<unsigned char> &adtl : m_associated)
            applyAssociatedData(adtl.data(), adtl.size(), m_found.cues);
        // This empties m_found, so run() serves one call per object.
        return std::move(m_found);
    }

private:
    void walk(int64_t at)
    {
        bool afterOddChunk = false;
        unsigned char header[8];
        while (at <= m_fileBytes - 8 && m_readAt(at, header, 8)) {
            if (!printableId(header)) {
                // Chunk ids are printable: what is not is either the pad byte the
                // writer put after an odd chunk, or samples past a data size that
                // overflowed, where stepping on would crawl through gigabytes.
                if (!afterOddChunk)
                    return;
                afterOddChunk = false;
                ++at;
                continue;
            }
            uint64_t size = le32(header + 4);
            if (isTag(header, "data") && size == kSizeInDs64 && m_dataSize64)
                size = *m_dataSize64;
            const int64_t body = at + 8;
            const uint64_t present = static_cast<uint64_t>(m_fileBytes - body);
            // The limit cuts only what is read; the step to the next chunk still uses the full
            // size.
            take(header, body, static_cast<size_t>(std::min<uint64_t>({size, present, kMaxMetadataChunkBytes})));
            // Past this point size is below the bytes present, so the cast fits and at stays
            // inside the file.
            if (size >= present)
                return;
            // The step ignores the pad byte and leaves it to the id check above, so a file whose
            // writer omitted the pad is read as well.
            afterOddChunk = (size & 1u) != 0;
            at = body + static_cast<int64_t>(size);
        }
    }

    void take(const unsigned char *id, int64_t offset, size_t size)
    {
        const bool list = isTag(id, "LIST");
        if (!list && !isTag(id, "bext") && !isTag(id, "iXML") && !isTag(id, "guan") && !isTag(id, "cue ") &&
            !isTag(id, "ds64"))
            return;
        std::vector<unsigned char> body(size);
        // A failed read drops this chunk only; the walk goes on.
        if (size > 0 && !m_readAt(offset, body.data(), size))
            return;
        const unsigned char *p = body.data();
        if (isTag(id, "ds64")) {
            // The data size fills bytes 8 to 15, low half first; a shorter body leaves
            // m_dataSize64 unset.
            if (size >= kDs64DataSize + 8)
                m_dataSize64 = uint64_t{le32(p + kDs64DataSize)} | uint64_t{le32(p + kDs64DataSize + 4)} << 32;
        } else if (isTag(id, "bext")) {
            // A second bext chunk replaces the first, while the other kinds add to what was found.
            m_found.bext = parseBextChunk(p, size);
        } else if (isTag(id, "iXML")) {
            append(m_found.ixml, parseIxmlChunk(p, size));
        } else if (isTag(id, "guan")) {
            append(m_found.guano, parseGuanoChunk(p, size));
        } else if (isTag(id, "cue ")) {
            append(m_found.cues, parseCueChunk(p, size));
        } else if (size >= 4 && isTag(p, "INFO")) {
            append(m_found.info, parseInfoList(p + 4, size - 4));
        } else if (size >= 4 && isTag(p, "adtl")) {
            // applyAssociatedData expects the body after the list type, so the four type bytes go.
            body.erase(body.begin(), body.begin() + 4);
            m_associated.push_back(std::move(body));
        }
    }

    template <typename T>
    static void append(std::vector<T> &to, std::vector<T> more)
    {
        to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }

    // Held by reference: the callback must outlive the walk.
    const MetadataReadAt &m_readAt;
    int64_t m_fileBytes;
    std::optional<uint64_t> m_dataSize64;
    FileMetadata m_found;
    // Labels may come before the cue points they name.
    std::vector<std::vector<unsigned char>> m_associated;
};

} // namespace

FileMetadata readWaveMetadata(const MetadataReadAt &readAt, int64_t fileBytes)
{
    return ChunkWalk(readAt, fileBytes).run();
}
