// sfprobe's report of a sound record as one line of JSON.
#pragma once

#include "SfRecord.h"

#include <string>
#include <vector>

// {"name": ..., "fd": ..., "sr", "ofs", "len", "nch", "bps", "bpf", "fmt"
// in the record's order, then "recognised", "messages" and "notes" (what
// the reader had to assume about a damaged header)}.
std::string probeJson(const SfRecord &rec, bool recognised, const std::vector<const char *> &messages);
