/*
 * Turns the 16 fixed bytes of a WAVE format chunk into the record's channel count, rate and sample
 * width, and accepts or refuses the encoding. readWaveChunks builds on readWaveFormat and sets the
 * data offset, length and format flags only after a Recognised outcome, because the frame count
 * needs the bpf computed there. After a refusal the layout fields may be new while ofs, len and
 * fmt keep their old values.
 */
#include "WaveFormatChunk.h"

#include "HeaderFields.h"
#include "SoundFileTexts.h"

#include <algorithm>

namespace {

constexpr int64_t kPlainBodyBytes = 16; // tag, channels, rate, byte rate, alignment, bits
constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xfffe;
constexpr int64_t kExtensibleBodyBytes = 26; // up to and including the sub-format's tag
constexpr int64_t kSubFormatOffset = 24;

SfReaderResult refused(const char *message) { return {SfRecognition::Refused, message}; }

// The encoding's tag; an extensible header names it in its sub-format.
uint16_t encodingTag(int fd, int64_t body, int64_t bodyBytes, const unsigned char *plain)
{
    const uint16_t tag = le16(plain);
    if (tag != kTagExtensible)
        return tag;
    unsigned char subFormat[2];
    // A body too short or unreadable here yields 0xFFFE itself, which the caller's switch refuses
    // as an unsupported encoding.
    if (bodyBytes < kExtensibleBodyBytes || !readExactly(fd, subFormat, 2, body + kSubFormatOffset))
        return tag;
    return le16(subFormat);
}

} // namespace

SfReaderResult readWaveFormat(int fd, int64_t body, int64_t bodyBytes, SfRecord &rec, uint32_t &flags)
{
    unsigned char plain[kPlainBodyBytes];
    if (bodyBytes < kPlainBodyBytes || !readExactly(fd, plain, kPlainBodyBytes, body))
        return {};

    // Read as signed: a count above 32767 turns negative and is refused below with the zero
    // counts.
    const int16_t channels = static_cast<int16_t>(le16(plain + 2));
    const int16_t bits = static_cast<int16_t>(le16(plain + 14));
    rec.nch = channels;
    rec.sr = static_cast<int32_t>(le32(plain + 4));
    rec.bps = bits > 0 ? (bits + 7) / 8 : 0;
    rec.bpf = rec.nch * rec.bps;
    if (channels < 1 || bits < 1)
        return refused(soundfile_text::kBadFrameLayout);

    flags = SF_PCM | SF_WAVE;
    switch (encodingTag(fd, body, bodyBytes, plain)) {
    case kTagPcm:
        // 33 bits already round up to 5 bytes.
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
    // A rate above 2147483647 turned negative in the cast and is refused here too.
    if (rec.sr < 1)
        return refused(soundfile_text::kBadSamplingRate);
    return {SfRecognition::Recognised};
}

SfReaderResult readWaveChunks(int fd, const WaveChunks &chunks, int64_t fileBytes, SfRecord &rec)
{
    uint32_t flags = 0;
    // Without the clamp, a 64-bit size above INT64_MAX would turn negative and fail the 16-byte
    // minimum.
    const auto formatBytes = static_cast<int64_t>(std::min<uint64_t>(chunks.formatBytes, INT64_MAX));
    const SfReaderResult result = readWaveFormat(fd, chunks.formatBody, formatBytes, rec, flags);
    if (result.outcome != SfRecognition::Recognised)
        return result;
    rec.ofs = chunks.dataBody;
    rec.len = framesInData(fileBytes, rec.ofs, chunks.dataBytes, rec.bpf);
    rec.fmt = flags;
    return result;
}
