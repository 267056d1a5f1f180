// Splits a range of independent steps over the processor's cores (at most
// two: the machines this runs on share their cores with the user interface).
#pragma once

#include <cstdint>
#include <functional>

// Calls job(part, begin, end) for contiguous parts of [0, count) that
// together cover it, in order of part, part 0 on the calling thread and the
// others on threads of their own; returns when all are done. Fewer than
// minPerPart steps per part run as one part on the calling thread. Returns
// the number of parts (0 for count < 1).
int sfRunParts(std::int64_t count, std::int64_t minPerPart,
               const std::function<void(int part, std::int64_t begin, std::int64_t end)> &job);

// The largest number of parts sfRunParts uses.
int sfMaxParts();

// Caps sfMaxParts at parts (at least 1) for the rest of the process: a
// program that already runs one analysis per core asks for one part each.
// Call before any analysis starts.
void sfLimitParts(int parts);
