/*
 * Reads the fixed 24-byte header, copies its rate, offset and channels into the record, and then
 * judges them. An encoding it cannot decode is declined with a message, and a linear one with
 * unusable values is refused. The remaining fields are written only after every check has passed.
 */
#include "AuReader.h"

#include "HeaderFields.h"
#include "SoundFileTexts.h"

namespace {

constexpr uint32_t kUnknownDataSize = 0xffffffff;

// Bytes per sample of the linear encodings; 0 for the rest.
int linearSampleBytes(uint32_t encoding)
{
    // Encoding 2 is 8-bit and gives 1 byte; encoding 5 is 32-bit and gives 4.
    return encoding >= 2 && encoding <= 5 ? static_cast<int>(encoding) - 1 : 0;
}

// Encodings of the format that this program does not decode: µ-law, float,
// double, the G.72x codecs and A-law.
bool knownButUnsupported(uint32_t encoding)
{
    return encoding == 1 || encoding == 6 || encoding == 7 || (encoding >= 23 && encoding <= 27);
}

} // namespace

SfReaderResult readAuHeader(SfRecord &rec)
{
    rec.fmt = 0;
    unsigned char head[24];
    if (!readExactly(rec.fd, head, sizeof head, 0) || !isTag(head, ".snd"))
        return {};
    const uint32_t dataOffset = be32(head + 4);
    const uint32_t dataSize = be32(head + 8);
    const uint32_t encoding = be32(head + 12);
    const uint32_t rate = be32(head + 16);
    const uint32_t channels = be32(head + 20);
    rec.sr = static_cast<int32_t>(rate);
    rec.ofs = static_cast<int32_t>(dataOffset);
    rec.nch = static_cast<int32_t>(channels);

    const int bps = linearSampleBytes(encoding);
    if (bps == 0) {
        return {SfRecognition::NotMine, knownButUnsupported(encoding) ? soundfile_text::kAuEncodingNotSupported
                                                                         : soundfile_text::kAuEncodingUnknown};
    }
    if (!usableLayout(channels, bps))
        return {SfRecognition::Refused, soundfile_text::kBadFrameLayout};
    // Tested on the unsigned header value, because the signed copy in the record turns negative
    // above INT32_MAX. The data offset is treated alike.
    if (rate < 1 || rate > INT32_MAX)
        return {SfRecognition::Refused, soundfile_text::kBadSamplingRate};
    if (dataOffset > INT32_MAX)
        return {SfRecognition::Refused, soundfile_text::kDataFormatNotSupported};

    rec.bps = bps;
    rec.bpf = bps * rec.nch;
    const int64_t bytes = fileSize(rec.fd);
    // The largest possible size stands for an unknown one, so the file's own length sets the
    // limit.
    rec.len = framesInData(bytes, rec.ofs, dataSize == kUnknownDataSize ? UINT64_MAX : dataSize, rec.bpf);
    rec.fmt = SF_PCM | SF_SWAP | (bps == 1 ? SF_SIGNED8 : 0u);
    return {SfRecognition::Recognised};
}
