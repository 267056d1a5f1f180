/*
 * Carries a raw format from the sound record to editable texts and back. Typed texts are checked
 * field by field against a table of ranges, and only a fully valid set becomes a format that may
 * fill the record. The ranges matter later: they keep the frame size above zero, which the length
 * calculation divides by.
 */
#include "RawFormat.h"

#include "HeaderFields.h"
#include "SoundFileTexts.h"

#include <algorithm>


namespace {

struct FieldRange {
    int64_t low;
    int64_t high;
};

// Indexed by RawField. A rate or channel count of 0 would divide by zero
// later, so both rules start at 1.
constexpr FieldRange kRanges[kRawFieldCount] = {
    {1, INT32_MAX},
    {1, kMaxChannels},
    {1, 4},
    {0, INT32_MAX},
};

} // namespace

RawFormat rawFormatOf(const SfRecord &rec)
{
    // The dialog's offset field is 32-bit; a header's larger offset shows as its largest value.
    const auto ofs = static_cast<int32_t>(std::min<int64_t>(rec.ofs, INT32_MAX));
    return {rec.sr, rec.nch, rec.bps, ofs, (rec.fmt & SF_SWAP) != 0};
}

RawFormatInput rawFormatInput(const RawFormat &format)
{
    RawFormatInput input;
    const int32_t values[kRawFieldCount] = {format.sr, format.nch, format.bps, format.ofs};
    for (int k = 0; k < kRawFieldCount; ++k)
        input.fields[k] = QString::number(values[k]);
    input.msb = format.msb;
    return input;
}

std::optional<RawFieldProblem> checkRawFormat(const RawFormatInput &input, RawFormat &accepted)
{
    // Collected here first, so a problem in a later field leaves accepted untouched.
    int32_t values[kRawFieldCount] = {};
    for (int k = 0; k < kRawFieldCount; ++k) {
        const auto field = static_cast<RawField>(k);
        bool whole = false;
        // Parsing in 64 bits lets 3000000000 reach the range check and get the message naming the
        // limits; empty text or "1.5" fails here instead.
        const qlonglong value = input.fields[k].trimmed().toLongLong(&whole);
        if (!whole)
            return RawFieldProblem{field, QString::fromUtf8(soundfile_text::kEnterInteger)};
        if (value < kRanges[k].low || value > kRanges[k].high) {
            return RawFieldProblem{field, QString::fromUtf8(soundfile_text::kEnterIntegerBetween)
                                              .arg(kRanges[k].low)
                                              .arg(kRanges[k].high)};
        }
        values[k] = static_cast<int32_t>(value);
    }
    accepted = {values[0], values[1], values[2], values[3], input.msb};
    return std::nullopt;
}

void applyRawFormat(SfRecord &rec, const RawFormat &format, int64_t fileBytes)
{
    rec.sr = format.sr;
    rec.nch = format.nch;
    rec.bps = format.bps;
    rec.ofs = format.ofs;
    rec.bpf = format.bps * format.nch;
    // Needs bpf from the line above. With 2 channels of 2 bytes, bpf is 4, and a file of 1000044
    // bytes with offset 44 gives 250000 frames.
    rec.len = framesInData(fileBytes, format.ofs, UINT64_MAX, rec.bpf);
    rec.fmt = SF_PCM | (format.msb ? SF_SWAP : 0u);
}
