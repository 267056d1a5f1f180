#include "CompressedIdentity.h"

#include "HeaderFields.h"
#include "RiffChunks.h"
#include "toolkit/SfChannelReader.h"

#include <initializer_list>

namespace {

constexpr int kHeadBytes = 16;
constexpr uint16_t kWaveAlaw = 6;
constexpr uint16_t kWaveUlaw = 7;
constexpr uint16_t kWaveExtensible = 0xfffe;
constexpr int64_t kExtensibleSubFormat = 24; // body offset of the sub-format's tag
constexpr uint32_t kAuUlaw = 1;
constexpr uint32_t kAuAlaw = 27;
constexpr int64_t kAifcCompressionAt = 18; // within the COMM body

bool companded(uint16_t tag) { return tag == kWaveAlaw || tag == kWaveUlaw; }

bool companded(int fd, const unsigned char *head)
{
    if (!isTag(head, "RIFF") || !isTag(head + 8, "WAVE"))
        return false;
    const std::optional<RiffChunk> format = findRiffChunk(fd, fileSize(fd), 12, "fmt ");
    unsigned char tag[2];
    if (!format || format->size < 16 || !readExactly(fd, tag, 2, format->offset + 8))
        return false;
    if (le16(tag) == kWaveExtensible &&
        (format->size < kExtensibleSubFormat + 2 || !readExactly(fd, tag, 2, format->offset + 8 + kExtensibleSubFormat)))
        return false;
    return companded(le16(tag));
}

bool codedAiff(int fd, const unsigned char *head)
{
    if (!isTag(head, "FORM") || !isTag(head + 8, "AIFC"))
        return false;
    const int64_t bytes = fileSize(fd);
    for (int64_t at = 12; at + 8 <= bytes;) {
        unsigned char chunk[8];
        if (!readExactly(fd, chunk, 8, at))
            return false;
        const int64_t size = be32(chunk + 4);
        if (isTag(chunk, "COMM")) {
            unsigned char type[4];
            if (size < kAifcCompressionAt + 4 || !readExactly(fd, type, 4, at + 8 + kAifcCompressionAt))
                return false;
            for (const char *coded : {"ulaw", "ULAW", "alaw", "ALAW", "fl32", "FL32", "fl64", "FL64"}) {
                if (isTag(type, coded))
                    return true;
            }
            return false;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

// MPEG-1/2/2.5 audio frame header: 11 sync bits, a layer, a bit rate and a
// sampling rate that are not the reserved values.
bool mpegFrameSync(const unsigned char *p)
{
    const int version = (p[1] >> 3) & 3;
    const int layer = (p[1] >> 1) & 3;
    const int bitrate = p[2] >> 4;
    const int rate = (p[2] >> 2) & 3;
    return p[0] == 0xff && (p[1] & 0xe0) == 0xe0 && version != 1 && layer != 0 && bitrate != 15 && rate != 3;
}

} // namespace

CompressedKind identifyCompressed(int fd)
{
    // A file cut right after its mark still says what it is meant to be.
    unsigned char head[kHeadBytes] = {};
    const int64_t got = sfReadFully(fd, head, kHeadBytes, 0);
    if (got < 4)
        return CompressedKind::None;
    if (isTag(head, "fLaC"))
        return CompressedKind::Flac;
    if (isTag(head, "OggS"))
        return CompressedKind::Ogg;
    if (head[0] == 'I' && head[1] == 'D' && head[2] == '3')
        return CompressedKind::Mpeg;
    if (isTag(head, ".snd") && got == kHeadBytes) {
        const uint32_t encoding = be32(head + 12);
        return encoding == kAuUlaw || encoding == kAuAlaw ? CompressedKind::CompandedAu : CompressedKind::None;
    }
    if (companded(fd, head))
        return CompressedKind::CompandedWave;
    if (codedAiff(fd, head))
        return CompressedKind::CodedAiff;
    return mpegFrameSync(head) ? CompressedKind::MpegSync : CompressedKind::None;
}
