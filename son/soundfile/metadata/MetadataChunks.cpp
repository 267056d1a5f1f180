/*
 * Turns the bodies of WAVE metadata chunks into the plain structures of FileMetadata, with each
 * parser clamping its reads to the size it is given. The two LIST kinds share one sub-chunk walk,
 * and extracted texts pass through metadataLine to become single-line UTF-8. No state is kept
 * between calls. applyAssociatedData alone changes data it did not create, so the cue points must
 * have been collected before it runs.
 */
#include "MetadataChunks.h"

#include "HeaderFields.h"
#include "MetadataString.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The field of width bytes at offset, as far as the body reaches.
std::string fixedField(const unsigned char *body, size_t size, size_t offset, size_t width)
{
    // Tested first because size - offset would wrap below. A 300-byte body still yields the first
    // 12 of the 32 bytes at offset 288.
    if (offset >= size)
        return {};
    return metadataLine(body + offset, std::min(width, size - offset));
}

// Calls visit(id, text, textSize) for each sub-chunk of a LIST body (after
// its type); the last one may be cut short by the body's end. Sub-chunks of
// odd size are followed by a pad byte.
template <typename Visit>
void forEachSubChunk(const unsigned char *body, size_t size, Visit visit)
{
    size_t at = 0;
    // A missing pad byte can leave at one past size; this test ends the walk then too.
    while (at + 8 <= size) {
        const size_t stated = le32(body + at + 4);
        const size_t text = at + 8;
        visit(body + at, body + text, std::min(stated, size - text));
        // text is at most size here, so the subtraction cannot wrap, whereas text + stated could
        // where size_t has 32 bits.
        if (stated > size - text)
            return;
        // A text of 5 bytes at offset 8 puts the next sub-chunk at 14, past the pad byte at 13.
        at = text + stated + (stated & 1u);
    }
}

// Expects a code point already checked by decodeEntity, since surrogates and values past 0x10FFFF
// are not caught here. U+20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string &out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The character of the entity that starts after '&' in text, or false.
bool decodeEntity(std::string_view entity, std::string &out)
{
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto &[name, c] : kNamed) {
        if (entity == name) {
            out += c;
            return true;
        }
    }
    // The length limit also keeps code from overflowing: eight characters hold at most seven
    // decimal digits after the '#', or six hex digits after "#x".
    if (entity.size() < 2 || entity.size() > 8 || entity[0] != '#')
        return false;
    const bool hex = entity[1] == 'x' || entity[1] == 'X';
    uint32_t code = 0;
    for (const char c : entity.substr(hex ? 2 : 1)) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1;
        if (digit < 0)
            return false;
        code = code * (hex ? 16 : 10) + uint32_t(digit);
    }
    // A bare "#x" ends here as well: its digit loop never runs and leaves code at 0.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    appendUtf8(out, code);
    return true;
}

std::string decodeEntities(std::string_view text)
{
    std::string out;
    for (size_t at = 0; at < text.size(); ++at) {
        // An '&' that starts no known entity is copied as it is and the scan moves on by one
        // character, so in "a & b &lt; c" the later entity is still decoded. Decoded output is not
        // scanned again: "&amp;lt;" becomes "&lt;", not "<".
        const size_t end = text[at] == '&' ? text.find(';', at) : std::string_view::npos;
        if (end != std::string_view::npos && decodeEntity(text.substr(at + 1, end - at - 1), out))
            at = end;
        else
            out += text[at];
    }
    return out;
}

// The text of the first element called name that has any, up to the next
// tag or the end of the body.
std::string elementText(std::string_view xml, std::string_view name)
{
    // Tries every '<' in the body without tracking nesting, so an element is found at any depth. A
    // closing tag cannot match, because '/' follows its '<'.
    for (size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
        const size_t after = at + 1 + name.size();
        if (xml.substr(at + 1, name.size()) != name || after >= xml.size())
            continue;
        // The name must end here; otherwise SCENE would also match a tag such as <SCENES>.
        if (std::string_view(">/ \t\r\n").find(xml[after]) == std::string_view::npos)
            continue;
        const size_t open = xml.find('>', after);
        if (open == std::string_view::npos)
            return {};
        // A self-closing element has no text, so the search goes on to the next one of that name.
        if (xml[open - 1] == '/')
            continue;
        const size_t close = xml.find('<', open + 1);
        const std::string decoded = decodeEntities(xml.substr(open + 1, close == std::string_view::npos
                                                                            ? std::string_view::npos
                                                                            : close - open - 1));
        // An element holding only blanks comes out empty here, and a later one of the same name
        // may still supply the text.
        std::string line = metadataLine(decoded);
        if (!line.empty())
            return line;
    }
    return {};
}

} // namespace

BextInfo parseBextChunk(const unsigned char *body, size_t size)
{
    BextInfo bext;
    bext.description = fixedField(body, size, 0, 256);
    bext.originator = fixedField(body, size, 256, 32);
    bext.originatorReference = fixedField(body, size, 288, 32);
    bext.originationDate = fixedField(body, size, 320, 10);
    bext.originationTime = fixedField(body, size, 330, 8);
    // The 64-bit value is stored low half first in bytes 338 to 345, and is read only when both
    // halves are there, never from one alone.
    if (size >= 346)
        bext.timeReference = uint64_t{le32(body + 338)} | uint64_t{le32(body + 342)} << 32;
    return bext;
}

std::vector<MetaField> parseIxmlChunk(const unsigned char *body, size_t size)
{
    const std::string_view xml(reinterpret_cast<const char *>(body), size);
    std::vector<MetaField> fields;
    for (const char *name : {"PROJECT", "SCENE", "TAKE", "NOTE"}) {
        std::string text = elementText(xml, name);
        if (!text.empty())
            fields.push_back({name, std::move(text)});
    }
    return fields;
}

std::vector<MetaField> parseInfoList(const unsigned char *body, size_t size)
{
    std::vector<MetaField> fields;
    forEachSubChunk(body, size, [&](const unsigned char *id, const unsigned char *text, size_t textSize) {
        // An id of NULs or spaces names nothing the user could read.
        std::string key = metadataLine(id, 4);
        std::string value = metadataLine(text, textSize);
        if (!key.empty() && !value.empty())
            fields.push_back({std::move(key), std::move(value)});
    });
    return fields;
}

std::vector<MetaField> parseGuanoChunk(const unsigned char *body, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(body), size);
    std::vector<MetaField> fields;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(at, end - at);
        // After a last line without a line feed this is size + 1, which ends the loop.
        at = end + 1;
        // Only the first colon splits, so "Start:10:30" gives the key "Start" and the value
        // "10:30". The CR of a CRLF ending stays in the value until metadataLine turns it into a
        // space and trims it.
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string key = metadataLine(std::string(line.substr(0, colon)));
        // Unlike in parseInfoList, a key with an empty value is kept.
        if (!key.empty())
            fields.push_back({std::move(key), metadataLine(std::string(line.substr(colon + 1)))});
    }
    return fields;
}

std::vector<CuePoint> parseCueChunk(const unsigned char *body, size_t size)
{
    constexpr size_t kPointBytes = 24;
    constexpr size_t kSampleOffset = 20;
    std::vector<CuePoint> cues;
    if (size < 4)
        return cues;
    // The stated count is cut to the whole records present, which also bounds the reservation: a
    // 60-byte body claiming 5 points yields (60 - 4) / 24 = 2.
    const size_t count = std::min<size_t>(le32(body), (size - 4) / kPointBytes);
    cues.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        const unsigned char *point = body + 4 + k * kPointBytes;
        cues.push_back({le32(point), int64_t{le32(point + kSampleOffset)}, {}, {}});
    }
    return cues;
}

void applyAssociatedData(const unsigned char *body, size_t size, std::vector<CuePoint> &cues)
{
    forEachSubChunk(body, size, [&](const unsigned char *id, const unsigned char *data, size_t dataSize) {
        const std::string_view kind(reinterpret_cast<const char *>(id), 4);
        // Both kinds begin with the 4-byte id of their cue; a shorter entry names none.
        if ((kind != "labl" && kind != "note") || dataSize < 4)
            return;
        const uint32_t cueId = le32(data);
        // Cues sharing an id all receive the text, a later entry of the same kind replaces an
        // earlier one, and an id without a cue changes nothing.
        for (CuePoint &cue : cues) {
            if (cue.id == cueId)
                (kind == "labl" ? cue.label : cue.note) = metadataLine(data + 4, dataSize - 4);
        }
    });
}
