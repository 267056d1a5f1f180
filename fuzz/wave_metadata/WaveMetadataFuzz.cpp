// A file through the metadata chunk walk, and the same bytes through each
// chunk body parser, then into the information text: every text comes out as
// one line of valid UTF-8 and every cue frame is a 32-bit one.
#include "FuzzCheck.h"
#include "MetadataChunks.h"
#include "MetadataInfoText.h"
#include "WaveMetadata.h"

#include <cstring>
#include <string>

namespace {

// Walks the text one sequence at a time: the lead byte gives the length n, and the n - 1 bytes
// after it must be continuation bytes. An empty text passes.
bool oneUtf8Line(const std::string &text)
{
    for (size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        // 0x80 to 0xBF can only continue a sequence, 0xC0 and 0xC1 could only start overlong
        // forms, and 0xF5 upwards would exceed U+10FFFF, so these give 0 and fail.
        const size_t n = c < 0x80                 ? 1
                         : c >= 0xC2 && c <= 0xDF ? 2
                         : c >= 0xE0 && c <= 0xEF ? 3
                         : c >= 0xF0 && c <= 0xF4 ? 4
                                                  : 0;
        // The length test comes before the continuation bytes are read, so a sequence cut off at
        // the end is refused without reading past it. Refusing control characters rules out line
        // breaks.
        if (n == 0 || at + n > text.size() || (n == 1 && (c < 0x20 || c == 0x7F)))
            return false;
        for (size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
                return false;
        }
        at += n;
    }
    return true;
}

void checkFields(const std::vector<MetaField> &fields)
{
    for (const MetaField &field : fields) {
        FUZZ_CHECK(oneUtf8Line(field.key));
        FUZZ_CHECK(oneUtf8Line(field.value));
        FUZZ_CHECK(!field.key.empty());
    }
}

void check(const FileMetadata &metadata)
{
    if (metadata.bext) {
        const BextInfo &b = *metadata.bext;
        for (const std::string *text :
             {&b.description, &b.originator, &b.originatorReference, &b.originationDate, &b.originationTime})
            FUZZ_CHECK(oneUtf8Line(*text));
        // A bext description has 256 bytes, and one byte may grow to three in UTF-8, as U+FFFD
        // does.
        FUZZ_CHECK(b.description.size() <= 3 * 256);
    }
    checkFields(metadata.ixml);
    checkFields(metadata.info);
    checkFields(metadata.guano);
    for (const CuePoint &cue : metadata.cues) {
        FUZZ_CHECK(cue.frame >= 0 && cue.frame <= 0xFFFFFFFFll);
        FUZZ_CHECK(oneUtf8Line(cue.label));
        FUZZ_CHECK(oneUtf8Line(cue.note));
    }
    const std::string text = metadataInfoText(metadata, 44100);
    // The information text must be empty exactly when there is no metadata, so neither side may
    // miss a field the other counts.
    FUZZ_CHECK(metadata.empty() == text.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const MetadataReadAt readAt = [data, size](int64_t offset, unsigned char *into, size_t count) {
        // The order matters: a negative offset is refused before the cast, and an offset past size
        // before the subtraction, which therefore cannot wrap. With size 100 and offset 90, a
        // count of 10 passes and 11 fails.
        if (offset < 0 || static_cast<uint64_t>(offset) > size || count > size - static_cast<size_t>(offset))
            return false;
        std::memcpy(into, data + offset, count);
        return true;
    };
    check(readWaveMetadata(readAt, static_cast<int64_t>(size)));

    // Each parser gets the whole input as its chunk body, so it is reached even when the bytes
    // form no valid WAVE file around it.
    FileMetadata bodies;
    bodies.bext = parseBextChunk(data, size);
    bodies.ixml = parseIxmlChunk(data, size);
    bodies.info = parseInfoList(data, size);
    bodies.guano = parseGuanoChunk(data, size);
    bodies.cues = parseCueChunk(data, size);
    // Works on the cues just parsed, so it has to come after parseCueChunk.
    applyAssociatedData(data, size, bodies.cues);
    check(bodies);
    return 0;
}
