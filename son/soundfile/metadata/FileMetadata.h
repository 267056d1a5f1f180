// What a sound file carries besides its samples: broadcast-wave, iXML,
// LIST/INFO and GUANO texts and the cue points with their labels. Plain
// data; texts are valid UTF-8 (invalid bytes replaced), one line each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One "key: value" of a chunk, in the order the file holds them.
struct MetaField {
    std::string key;
    std::string value;
    bool operator==(const MetaField &) const = default;
};

// The broadcast-wave ("bext") fields shown to the user.
struct BextInfo {
    std::string description;
    std::string originator;
    std::string originatorReference;
    std::string originationDate; // as stored, normally yyyy-mm-dd
    std::string originationTime; // as stored, normally hh:mm:ss
    uint64_t timeReference = 0;  // frames since midnight at the first frame
    bool operator==(const BextInfo &) const = default;
};

// A cue point: its id and frame (from the file's first frame), with the
// texts of its "labl" and "note" entries (empty when none).
struct CuePoint {
    uint32_t id = 0;
    int64_t frame = 0;
    std::string label;
    std::string note;
    bool operator==(const CuePoint &) const = default;
};

struct FileMetadata {
    std::optional<BextInfo> bext{};
    std::vector<MetaField> ixml{};  // PROJECT, SCENE, TAKE, NOTE as found
    std::vector<MetaField> info{};  // LIST/INFO: four-character id and text
    std::vector<MetaField> guano{}; // every "key: value" line of the guan chunk
    std::vector<CuePoint> cues{};   // in the order of the cue chunk

    bool empty() const { return !bext && ixml.empty() && info.empty() && guano.empty() && cues.empty(); }
    bool operator==(const FileMetadata &) const = default;
};
