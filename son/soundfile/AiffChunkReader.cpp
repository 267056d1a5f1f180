/*
 * Walks the chunks of the file once, collecting the format from COMM and the place of the samples
 * from SSND in either order, and judges them only after the walk. Files of another kind or
 * compression are passed over, while those with an unusable layout, rate or data position are
 * refused with a message. The record's layout and length are filled in at the end, when all checks
 * have passed; only the channel count is written earlier.
 */
#include "AiffChunkReader.h"

#include "HeaderFields.h"
#include "SoundFileTexts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t kFormHeaderBytes = 12; // "FORM", size, "AIFF" or "AIFC"
constexpr int64_t kChunkHeaderBytes = 8; // id and big-endian size
constexpr int64_t kCommBytes = 18;       // channels, frames, bits, 80-bit rate
constexpr int64_t kAifcCommBytes = 22;   // and the compression type
constexpr int64_t kSsndFieldBytes = 8;   // offset and block size before the samples

// The compression starts as NONE because plain AIFF has no such field; both kinds of file then go
// through the same test.
struct Comm {
    int channels = 0;
    uint32_t frames = 0;
    int bits = 0;
    unsigned char rate[10] = {};
    unsigned char compression[4] = {'N', 'O', 'N', 'E'};
};

// dataStart counts from the start of the file; statedBytes is what the chunk claims to hold, which
// may be more than the file has.
struct Ssnd {
    int64_t dataStart = 0;
    uint64_t statedBytes = 0;
};

// The 80-bit IEEE extended rate at p rounded to whole hertz; 0 when it is
// not a positive 32-bit number.
int32_t extendedRate(const unsigned char *p)
{
    if ((p[0] & 0x80) != 0)
        return 0;
    const int exponent = be16(p) & 0x7fff;
    const uint64_t mantissa = uint64_t{be32(p + 2)} << 32 | be32(p + 6);
    // The exponent has a bias of 16383 and the mantissa has 63 bits after its leading one. For
    // 44100 Hz the exponent field is 16398 and the mantissa 44100 * 2^48; 16398 - 16383 - 63 = -48
    // scales it back to 44100.
    const double rate = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    // The range is tested on the double, before the conversion, so an enormous rate cannot
    // overflow the integer.
    return rate >= 1.0 && rate <= INT32_MAX ? static_cast<int32_t>(std::lround(rate)) : 0;
}

bool readComm(int fd, int64_t body, int64_t size, bool aifc, Comm &comm)
{
    unsigned char b[kAifcCommBytes];
    const int64_t need = aifc ? kAifcCommBytes : kCommBytes;
    // A longer COMM is accepted and its extra bytes are ignored; a shorter one counts as missing.
    if (size < need || !readExactly(fd, b, need, body))
        return false;
    comm.channels = static_cast<int16_t>(be16(b));
    comm.frames = be32(b + 2);
    comm.bits = static_cast<int16_t>(be16(b + 6));
    std::copy(b + 8, b + 18, comm.rate);
    if (aifc)
        std::copy(b + 18, b + 22, comm.compression);
    return true;
}

bool readSsnd(int fd, int64_t body, int64_t size, Ssnd &ssnd)
{
    unsigned char b[kSsndFieldBytes];
    if (size < kSsndFieldBytes || !readExactly(fd, b, kSsndFieldBytes, body))
        return false;
    const int64_t offset = be32(b);
    ssnd.dataStart = body + kSsndFieldBytes + offset;
    // A chunk of 1008 bytes with offset 0 holds 1000 sample bytes. An offset past the chunk's end
    // gives 0 here; without the lower bound, the negative difference would become a huge unsigned
    // number.
    ssnd.statedBytes = static_cast<uint64_t>(std::max<int64_t>(0, size - kSsndFieldBytes - offset));
    return true;
}

} // namespace

SfReaderResult readAiffChunks(SfRecord &rec)
{
    unsigned char form[kFormHeaderBytes];
    if (!readExactly(rec.fd, form, kFormHeaderBytes, 0) || !isTag(form, "FORM"))
        return {};
    const bool aifc = isTag(form + 8, "AIFC");
    if (!aifc && !isTag(form + 8, "AIFF"))
        return {};

    // The FORM size is not trusted: writers that stopped early leave it
    // wrong, so the walk is bounded by the file itself.
    const int64_t fileBytes = fileSize(rec.fd);
    Comm comm;
    Ssnd ssnd;
    bool haveComm = false;
    bool haveSsnd = false;
    // Each round moves on by at least the 8 header bytes, so chunks of size 0 cannot stall the
    // walk. Positions are 64-bit, so adding a 32-bit size does not wrap.
    for (int64_t at = kFormHeaderBytes; at + kChunkHeaderBytes <= fileBytes;) {
        unsigned char head[kChunkHeaderBytes];
        if (!readExactly(rec.fd, head, kChunkHeaderBytes, at))
            break;
        const int64_t size = be32(head + 4);
        const int64_t body = at + kChunkHeaderBytes;
        // The first COMM that can be read counts and later ones are skipped. It must lie wholly
        // inside the file.
        if (isTag(head, "COMM") && !haveComm)
            haveComm = body + size <= fileBytes && readComm(rec.fd, body, size, aifc, comm);
        else if (isTag(head, "SSND") && !haveSsnd)
            haveSsnd = readSsnd(rec.fd, body, size, ssnd); // a cut SSND still holds its whole frames
        // Chunks are padded to an even length and the size leaves the pad byte out: a 7-byte chunk
        // at 12 is followed by one at 12 + 8 + 7 + 1 = 28.
        at = body + size + (size & 1);
    }
    if (!haveComm || !haveSsnd || comm.bits > 32)
        return {};
    const bool littleEndian = isTag(comm.compression, "sowt");
    const bool floats = isTag(comm.compression, "fl32") || isTag(comm.compression, "FL32");
    if (!littleEndian && !floats && !isTag(comm.compression, "NONE") && !isTag(comm.compression, "twos"))
        return {};
    if (floats && comm.bits != 32)
        return {SfRecognition::Refused, soundfile_text::kBadFrameLayout};

    rec.nch = static_cast<int16_t>(comm.channels);
    // Sample bits are rounded up to whole bytes: 12 bits take 2 bytes and 20 bits take 3. Zero or
    // negative bits give 0, which the layout check is there to refuse.
    const int bps = comm.bits < 1 ? 0 : (comm.bits + 7) / 8;
    if (!usableLayout(comm.channels, bps))
        return {SfRecognition::Refused, soundfile_text::kBadFrameLayout};
    const int32_t rate = extendedRate(comm.rate);
    if (rate == 0)
        return {SfRecognition::Refused, soundfile_text::kBadSamplingRate};
    if (ssnd.dataStart > INT32_MAX)
        return {SfRecognition::Refused, soundfile_text::kDataFormatNotSupported};

    rec.bps = bps;
    rec.sr = rate;
    rec.ofs = ssnd.dataStart;
    rec.bpf = bps * comm.channels;
    // Multiplied in 64 bits, since a 32-bit frame count times the frame size can exceed 32 bits.
    const uint64_t commBytes = uint64_t{comm.frames} * static_cast<uint64_t>(rec.bpf);
    // The smaller claim wins: 1000 frames of 4 bytes in COMM against 3600 bytes in SSND gives at
    // most 900 frames, fewer if the file is cut.
    rec.len = framesInData(fileBytes, rec.ofs, std::min(commBytes, ssnd.statedBytes), rec.bpf);
    rec.fmt = SF_PCM | (littleEndian ? 0u : SF_SWAP) | (bps == 1 ? SF_SIGNED8 : 0u) | (floats ? SF_FLOAT : 0u);
    return {SfRecognition::Recognised};
}
