/*
 * Checks the RIFF and WAVE marks, has readWaveFormat judge the format chunk, and only then looks
 * for the data chunk, starting behind the format chunk's body. The length follows the stated data
 * size unless sizeOverflowed finds that size unusable; then the end of the file decides.
 */
#include "WaveReader.h"

#include "HeaderFields.h"
#include "RiffChunks.h"
#include "WaveFormatChunk.h"

namespace {

constexpr uint32_t kUnsetSize = 0xffffffff;
// The longest file a 32-bit RIFF size (which excludes its first 8 bytes) describes.
constexpr int64_t kLongestRiff = int64_t{UINT32_MAX} + 8;

bool sizeOverflowed(int64_t fileBytes, int64_t dataStart, uint32_t statedBytes)
{
    // dataStart is 64-bit, so the sum does not wrap for stated sizes near 4 GiB.
    return statedBytes == kUnsetSize || (fileBytes > kLongestRiff && dataStart + statedBytes < fileBytes);
}

} // namespace

SfReaderResult readWaveHeader(SfRecord &rec)
{
    unsigned char head[12];
    if (!readExactly(rec.fd, head, 12, 0) || !isTag(head, "RIFF") || !isTag(head + 8, "WAVE"))
        return {};
    const int64_t bytes = fileSize(rec.fd);
    const std::optional<RiffChunk> format = findRiffChunk(rec.fd, bytes, 12, "fmt ");
    if (!format)
        return {};
    uint32_t flags = 0;
    const SfReaderResult result = readWaveFormat(rec.fd, format->offset + 8, format->size, rec, flags);
    if (result.outcome != SfRecognition::Recognised)
        return result;

    const std::optional<RiffChunk> data =
        findRiffChunk(rec.fd, bytes, format->offset + 8 + int64_t{format->size}, "data");
    if (!data || data->offset + 8 > INT32_MAX)
        return {};
    rec.ofs = data->offset + 8;
    const bool overflowed = sizeOverflowed(bytes, rec.ofs, data->size);
    // UINT64_MAX states more than a file can hold, which leaves the file's size as the bound.
    rec.len = framesInData(bytes, rec.ofs, overflowed ? UINT64_MAX : data->size, rec.bpf);
    if (overflowed)
        rec.notes |= kSfNoteDataToFileEnd;
    rec.fmt = flags;
    return {SfRecognition::Recognised};
}
