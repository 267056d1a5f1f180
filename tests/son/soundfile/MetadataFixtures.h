// Byte images of the metadata chunks of WAVE files, for the tests of their
// parsers, of sfprobe and of the views that show them.
#pragma once

#include "SoundFixtures.h"

#include <string>
#include <utility>

Bytes text(const std::string &s);
// A 602-byte "bext" body: description, originator "Orux Recorder",
// reference "REF-7", date "2024-05-01", time "05:30:00", timeReference.
Bytes bextBody(const std::string &description, uint64_t timeReference);
// A LIST body: its type and the entries.
Bytes listBody(const char *type, std::initializer_list<Bytes> entries);
// A padded "labl" or "note" entry: cue id and NUL-terminated text.
Bytes cueText(const char *kind, uint32_t id, const std::string &s);
// A "cue " body stating count points, with the (id, frame) points given.
Bytes cueBody(uint32_t count, std::initializer_list<std::pair<uint32_t, uint32_t>> points);
// The cue chunk and its labels as the monitor's recorder writes them.
Bytes labelledCues(std::initializer_list<std::pair<uint32_t, std::string>> framesAndLabels);
