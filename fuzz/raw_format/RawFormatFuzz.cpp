// The raw-format dialog's fields as a user may type them, then the raw file
// they describe. The input is the file; its first five lines are the rate,
// channel, sample-size and offset fields and the "MSB" choice (non-empty).
#include "FuzzCheck.h"
#include "MemoryFile.h"
#include "RawFormat.h"
#include "SoundChecks.h"

#include <QString>
#include <string_view>

namespace {

RawFormatInput typedFields(std::string_view text)
{
    RawFormatInput input;
    for (int k = 0; k <= kRawFieldCount; ++k) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        if (k < kRawFieldCount)
            input.fields[k] = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        else
            input.msb = !line.empty();
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return input;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RawFormat format;
    const RawFormatInput input = typedFields(std::string_view(reinterpret_cast<const char *>(data), size));
    if (const std::optional<RawFieldProblem> problem = checkRawFormat(input, format)) {
        FUZZ_CHECK(!problem->message.isEmpty());
        return 0;
    }
    // What the dialog shows for an accepted format is accepted as the same.
    RawFormat again;
    FUZZ_CHECK(!checkRawFormat(rawFormatInput(format), again));
    FUZZ_CHECK(again.sr == format.sr && again.nch == format.nch && again.bps == format.bps &&
               again.ofs == format.ofs && again.msb == format.msb);

    const MemoryFile file(data, size);
    SfRecord rec;
    rec.fd = file.fd();
    applyRawFormat(rec, format, static_cast<int64_t>(size));
    checkRecord(rec, size);
    readEdges(rec);
    return 0;
}
