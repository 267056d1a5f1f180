// sfprobe's report of a sound record as one line of JSON.
#pragma once

#include "SfRecord.h"
#include "decode/SndfileSource.h"

#include <string>
#include <vector>

// {"name": ..., "fd": ..., "sr", "ofs", "len", "nch", "bps", "bpf", "fmt"
// in the record's order, then "recognised" and "messages", and for a decoded
// copy the original's "container" and "codec"}.
std::string probeJson(const SfRecord &rec, bool recognised, const std::vector<const char *> &messages,
                      const SourceFormatName &source = {});
