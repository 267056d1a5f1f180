/*
 * Builds chunk bodies and whole chunks byte by byte, so that tests can state exactly what a parser
 * sees. Small helpers append fixed-width fields and cue points, and the public builders join them
 * and leave the framing to riffChunk. Sizes and counts are not checked against the content, which
 * lets callers make broken chunks.
 */
#include "MetadataFixtures.h"

Bytes text(const std::string &s) { return Bytes(s.begin(), s.end()); }

namespace {

// s in a field of width bytes, NUL-padded (or cut).
Bytes field(const std::string &s, size_t width)
{
    Bytes b = text(s.substr(0, width));
    b.resize(width, 0);
    return b;
}

// A point takes 24 bytes and carries the frame twice, as position and as sample offset.
void putCuePoint(Bytes &b, uint32_t id, uint32_t frame)
{
    putLe32(b, id);
    putLe32(b, frame);
    putTag(b, "data");
    putLe32(b, 0);
    putLe32(b, 0);
    putLe32(b, frame);
}

} // namespace

Bytes bextBody(const std::string &description, uint64_t timeReference)
{
    // These text fields fill 338 bytes; the time reference follows, low half first.
    Bytes b = concat({field(description, 256), field("Orux Recorder", 32), field("REF-7", 32),
                      field("2024-05-01", 10), field("05:30:00", 8)});
    putLe32(b, static_cast<uint32_t>(timeReference));
    putLe32(b, static_cast<uint32_t>(timeReference >> 32));
    b.resize(602, 0);
    return b;
}

Bytes listBody(const char *type, std::initializer_list<Bytes> entries)
{
    Bytes b;
    putTag(b, type);
    for (const Bytes &e : entries)
        b.insert(b.end(), e.begin(), e.end());
    return b;
}

Bytes cueText(const char *kind, uint32_t id, const std::string &s)
{
    Bytes body;
    putLe32(body, id);
    body = concat({body, text(s), Bytes{0}});
    return riffChunk(kind, body, true);
}

// count may exceed the points given, to imitate a damaged chunk.
Bytes cueBody(uint32_t count, std::initializer_list<std::pair<uint32_t, uint32_t>> points)
{
    Bytes b;
    putLe32(b, count);
    for (const auto &[id, frame] : points)
        putCuePoint(b, id, frame);
    return b;
}

Bytes labelledCues(std::initializer_list<std::pair<uint32_t, std::string>> framesAndLabels)
{
    Bytes points;
    Bytes labels;
    putTag(labels, "adtl");
    uint32_t id = 0;
    for (const auto &[frame, label] : framesAndLabels) {
        putCuePoint(points, ++id, frame);
        labels = concat({labels, cueText("labl", id, label)});
    }
    Bytes cue;
    // Ids run from 1, so the last id is also the count.
    putLe32(cue, id);
    return concat({riffChunk("cue ", concat({cue, points})), riffChunk("LIST", labels)});
}
