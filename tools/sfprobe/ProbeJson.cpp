#include "ProbeJson.h"

#include "FileNotes.h"

#include <cstdio>

namespace {

std::string quoted(const char *text)
{
    std::string out = "\"";
    for (const char *p = text; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + '"';
}

} // namespace

std::string probeJson(const SfRecord &rec, bool recognised, const std::vector<const char *> &messages)
{
    std::string json = "{\"name\": " + quoted(rec.name);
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
    return json + "]}";
}
