// sfprobe's report of a sound record as one line of JSON.
#pragma once

#include "FileMetadata.h"
#include "SfRecord.h"
#include "decode/SndfileSource.h"

#include <string>
#include <vector>

// {"name": ..., "fd": ..., "sr", "ofs", "len", "nch", "bps", "bpf", "fmt"
// in the record's order, then "recognised", "messages" and "notes" (what
// the reader had to assume about a damaged header), for a decoded copy the
// original's "container" and "codec", then, only when the file carries any,
// "metadata" with the groups it carries: "bext" (its fields, the time
// reference in frames and as "time_of_day" at the record's sr), "ixml",
// "info" and "guano" (objects of key and text, in the file's order) and
// "cues" (id, frame, label, note)}.
std::string probeJson(const SfRecord &rec, bool recognised, const std::vector<const char *> &messages,
                      const SourceFormatName &source, const FileMetadata &metadata);
