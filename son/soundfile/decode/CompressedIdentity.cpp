#include "CompressedIdentity.h"

#include "HeaderFields.h"
#include "RiffChunks.h"
#include "toolkit/SfChannelReader.h"

#include <initializer_list>
#include <optional>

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
// sampling rate that are not the reserved values. Free-format frames (bit
// rate index 0) have no length to check and are not taken.
struct MpegFrame {
    int version = 0; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layer = 0;   // 3 Layer I, 2 Layer II, 1 Layer III
    int rateIndex = 0;
    int64_t bytes = 0;
};

std::optional<MpegFrame> mpegFrame(const unsigned char *p)
{
    static constexpr int kKbps[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG-1 Layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG-1 Layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG-1 Layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG-2/2.5 Layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // MPEG-2/2.5 Layer II, III
    };
    static constexpr int kRates[3] = {44100, 48000, 32000};
    MpegFrame f{(p[1] >> 3) & 3, (p[1] >> 1) & 3, (p[2] >> 2) & 3, 0};
    const int bitrateIndex = p[2] >> 4;
    if (p[0] != 0xff || (p[1] & 0xe0) != 0xe0 || f.version == 1 || f.layer == 0 || bitrateIndex == 0 ||
        bitrateIndex == 15 || f.rateIndex == 3)
        return std::nullopt;
    const bool mpeg1 = f.version == 3;
    const int table = mpeg1 ? 3 - f.layer : (f.layer == 3 ? 3 : 4);
    const int64_t bitsPerSecond = int64_t{kKbps[table][bitrateIndex]} * 1000;
    const int64_t rate = kRates[f.rateIndex] >> (mpeg1 ? 0 : f.version == 2 ? 1 : 2);
    const int padding = (p[2] >> 1) & 1;
    if (f.layer == 3)
        f.bytes = (12 * bitsPerSecond / rate + padding) * 4;
    else
        f.bytes = (f.layer == 1 && !mpeg1 ? 72 : 144) * bitsPerSecond / rate + padding;
    return f;
}

// A bare frame header is taken only when the next frame's header follows
// where its length says: raw samples match one header easily, not two.
bool mpegFrames(int fd, const unsigned char *head)
{
    const std::optional<MpegFrame> first = mpegFrame(head);
    unsigned char next[4];
    if (!first || !readExactly(fd, next, sizeof next, first->bytes))
        return false;
    const std::optional<MpegFrame> second = mpegFrame(next);
    return second && second->version == first->version && second->layer == first->layer &&
           second->rateIndex == first->rateIndex;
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
    return mpegFrames(fd, head) ? CompressedKind::MpegSync : CompressedKind::None;
}
