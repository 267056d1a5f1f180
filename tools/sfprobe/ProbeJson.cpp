/*
 * Builds the one-line JSON report by joining strings in a fixed order, with no JSON library.
 * probeJson writes the record's numbers and the message lists, then hands the metadata to
 * metadataJson, which gathers the objects and arrays made by the helpers above it. Texts from the
 * record, messages and metadata pass through quoted, while keys written as literals go in as they
 * stand and so must need no escaping. The functions share no state.
 */
#include "ProbeJson.h"

#include "MetadataInfoText.h"
#include "FileNotes.h"

#include <cstdio>

namespace {

std::string quoted(const char *text)
{
    std::string out = "\"";
    for (const char *p = text; *p != '\0'; ++p) {
        // Unsigned, because where char is signed a UTF-8 byte from 0x80 up would be negative and
        // fall into the control character branch.
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            // Six characters and the NUL need seven bytes.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + '"';
}

std::string quoted(const std::string &text) { return quoted(text.c_str()); }

// Keeps the order of the list and any repeated keys; an empty list gives {}.
std::string fieldsJson(const std::vector<MetaField> &fields)
{
    std::string json = "{";
    for (size_t k = 0; k < fields.size(); ++k)
        json += (k > 0 ? ", " : "") + quoted(fields[k].key) + ": " + quoted(fields[k].value);
    return json + "}";
}

std::string bextJson(const BextInfo &bext, int32_t sr)
{
    return "{\"description\": " + quoted(bext.description) + ", \"originator\": " + quoted(bext.originator) +
           ", \"originator_reference\": " + quoted(bext.originatorReference) +
           ", \"origination_date\": " + quoted(bext.originationDate) +
           ", \"origination_time\": " + quoted(bext.originationTime) +
           ", \"time_reference\": " + std::to_string(bext.timeReference) +
           ", \"time_of_day\": " + quoted(timeOfDayText(bext.timeReference, sr)) + "}";
}

std::string cuesJson(const std::vector<CuePoint> &cues)
{
    std::string json = "[";
    for (size_t k = 0; k < cues.size(); ++k) {
        const CuePoint &cue = cues[k];
        // The std::string is needed here: two plain character pointers cannot be added.
        json += (k > 0 ? ", " : "") + std::string("{\"id\": ") + std::to_string(cue.id) +
                ", \"frame\": " + std::to_string(cue.frame) + ", \"label\": " + quoted(cue.label) +
                ", \"note\": " + quoted(cue.note) + "}";
    }
    return json + "]";
}

// Needs at least one group to write, since the opening brace comes with the first add; without one
// the result would be a lone closing brace.
std::string metadataJson(const FileMetadata &metadata, int32_t sr)
{
    std::string json;
    const auto add = [&json](const char *key, const std::string &value) {
        // An empty json marks the first group, so whichever group comes first opens the object and
        // later ones start with a comma.
        json += (json.empty() ? "{\"" : ", \"") + std::string(key) + "\": " + value;
    };
    if (metadata.bext)
        add("bext", bextJson(*metadata.bext, sr));
    const std::pair<const char *, const std::vector<MetaField> *> groups[] = {
        {"ixml", &metadata.ixml}, {"info", &metadata.info}, {"guano", &metadata.guano}};
    for (const auto &[key, fields] : groups) {
        if (!fields->empty())
            add(key, fieldsJson(*fields));
    }
    if (!metadata.cues.empty())
        add("cues", cuesJson(metadata.cues));
    return json + "}";
}

} // namespace

std::string probeJson(const SfRecord &rec, bool recognised, const std::vector<const char *> &messages,
                      const SourceFormatName &source, const FileMetadata &metadata)
{
    std::string json = "{\"name\": " + quoted(rec.name);
    // The array order is the output order.
    const std::pair<const char *, long long> numbers[] = {
        {"fd", rec.fd}, {"sr", rec.sr},   {"ofs", rec.ofs}, {"len", rec.len},
        {"nch", rec.nch}, {"bps", rec.bps}, {"bpf", rec.bpf}, {"fmt", rec.fmt},
    };
    for (const auto &[key, value] : numbers)
        json += ", \"" + std::string(key) + "\": " + std::to_string(value);
    json += std::string(", \"recognised\": ") + (recognised ? "true" : "false") + ", \"messages\": [";
    for (size_t k = 0; k < messages.size(); ++k)
        json += (k > 0 ? ", " : "") + quoted(messages[k]);
    json += "], \"notes\": [";
    const std::vector<const char *> notes = fileNoteTexts(rec.notes);
    for (size_t k = 0; k < notes.size(); ++k)
        json += (k > 0 ? ", " : "") + quoted(notes[k]);
    json += "]";
    // An empty container drops both keys, whatever codec holds.
    if (!source.container.empty())
        json += ", \"container\": " + quoted(source.container.c_str()) + ", \"codec\": " + quoted(source.codec.c_str());
    if (!metadata.empty())
        json += ", \"metadata\": " + metadataJson(metadata, rec.sr);
    return json + "}";
}
