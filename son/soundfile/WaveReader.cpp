#include "WaveReader.h"

#include "HeaderFields.h"
#include "RiffChunks.h"
#include "SoundFileTexts.h"

namespace {

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xfffe;
constexpr uint32_t kExtensibleBodyBytes = 26; // up to and including the sub-format's tag
constexpr int64_t kSubFormatOffset = 24;

SfReaderResult refused(const char *message) { return {SfRecognition::Refused, message}; }

// The encoding's tag; an extensible header names it in its sub-format.
uint16_t encodingTag(int fd, const RiffChunk &format, const unsigned char *body)
{
    const uint16_t tag = le16(body);
    if (tag != kTagExtensible)
        return tag;
    unsigned char subFormat[2];
    if (format.size < kExtensibleBodyBytes || !readExactly(fd, subFormat, 2, format.offset + 8 + kSubFormatOffset))
        return tag;
    return le16(subFormat);
}

} // namespace

SfReaderResult readWaveHeader(SfRecord &rec)
{
    unsigned char head[12];
    if (!readExactly(rec.fd, head, 12, 0) || !isTag(head, "RIFF") || !isTag(head + 8, "WAVE"))
        return {};
    const int64_t bytes = fileSize(rec.fd);
    const std::optional<RiffChunk> format = findRiffChunk(rec.fd, bytes, 12, "fmt ");
    unsigned char body[16];
    if (!format || format->size < sizeof body || !readExactly(rec.fd, body, sizeof body, format->offset + 8))
        return {};

    const int16_t channels = static_cast<int16_t>(le16(body + 2));
    const int16_t bits = static_cast<int16_t>(le16(body + 14));
    rec.nch = channels;
    rec.sr = static_cast<int32_t>(le32(body + 4));
    rec.bps = bits > 0 ? (bits + 7) / 8 : 0;
    rec.bpf = rec.nch * rec.bps;
    if (channels < 1 || bits < 1)
        return refused(soundfile_text::kBadFrameLayout);

    uint32_t flags = SF_PCM | SF_WAVE;
    switch (encodingTag(rec.fd, *format, body)) {
    case kTagPcm:
        if (rec.bps > 4)
            return refused(soundfile_text::kDataFormatNotSupported);
        break;
    case kTagFloat:
        if (bits == 64)
            return refused(soundfile_text::kDoubleFloatNotSupported);
        if (bits != 32)
            return refused(soundfile_text::kDataFormatNotSupported);
        flags |= SF_FLOAT;
        break;
    default:
        return refused(soundfile_text::kWaveEncodingNotSupported);
    }
    if (rec.sr < 1)
        return refused(soundfile_text::kBadSamplingRate);

    const std::optional<RiffChunk> data =
        findRiffChunk(rec.fd, bytes, format->offset + 8 + int64_t{format->size}, "data");
    if (!data || data->offset + 8 > INT32_MAX)
        return {};
    rec.ofs = static_cast<int32_t>(data->offset + 8);
    rec.len = framesInData(bytes, rec.ofs, data->size, rec.bpf);
    rec.fmt = flags;
    return {SfRecognition::Recognised};
}
