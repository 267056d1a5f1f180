#include "AiffReader.h"

#include "HeaderFields.h"
#include "SoundFileTexts.h"

#include <cmath>

namespace {

constexpr int kHeaderBytes = 54; // FORM, COMM chunk, SSND header and its offset and block fields

// The rate from the 80-bit extended value at p: the top 16 bits of the
// mantissa scaled by the low byte of the exponent, as minimal AIFF writers
// store common rates (44100 Hz: exponent byte 14, mantissa top 44100).
// 0 when the result is not a positive 32-bit number.
int32_t extendedRate(const unsigned char *p)
{
    const auto exponent = static_cast<int8_t>(p[1]);
    const double rate = std::ldexp(static_cast<double>(be16(p + 2)), exponent - 14);
    return rate >= 1.0 && rate <= INT32_MAX ? static_cast<int32_t>(rate) : 0;
}

} // namespace

SfReaderResult readAiffHeader(SfRecord &rec)
{
    unsigned char head[kHeaderBytes];
    if (!readExactly(rec.fd, head, sizeof head, 0) || !isTag(head, "FORM") || !isTag(head + 8, "AIFF") ||
        !isTag(head + 12, "COMM") || !isTag(head + 38, "SSND"))
        return {};
    rec.nch = static_cast<int16_t>(be16(head + 20));
    const int bits = static_cast<int16_t>(be16(head + 26));
    if (bits > 32)
        return {};
    const int bps = bits < 1 ? 0 : (bits + 7) / 8;
    if (!usableLayout(rec.nch, bps))
        return {SfRecognition::Refused, soundfile_text::kBadFrameLayout};
    const int32_t rate = extendedRate(head + 28);
    if (rate == 0)
        return {SfRecognition::Refused, soundfile_text::kBadSamplingRate};
    const int64_t ofs = int64_t{be32(head + 46)} + kHeaderBytes;
    if (ofs > INT32_MAX)
        return {SfRecognition::Refused, soundfile_text::kDataFormatNotSupported};

    rec.bps = bps;
    rec.sr = rate;
    rec.ofs = static_cast<int32_t>(ofs);
    rec.bpf = bps * rec.nch;
    const uint64_t statedBytes = uint64_t{be32(head + 22)} * static_cast<uint64_t>(rec.bpf);
    rec.len = framesInData(fileSize(rec.fd), rec.ofs, statedBytes, rec.bpf);
    rec.fmt = SF_PCM | SF_SWAP | (bps == 1 ? SF_SIGNED8 : 0u);
    return {SfRecognition::Recognised};
}
