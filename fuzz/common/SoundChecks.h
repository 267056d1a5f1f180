// Rules every readable sound record obeys, shared by the targets that make
// records: the frames it describes lie in the file, and every one of them
// decodes, plainly and windowed alike, into its width's range.
#pragma once

#include "SfRecord.h"

#include <cstddef>

// A recognised file describes frames that all lie inside it.
void checkRecord(const SfRecord &rec, size_t fileBytes);

// Integer samples decode into their width's range.
void checkRange(const SfRecord &rec, const float *samples, int count);

// Reads the first and last frames of the first, a middle and the last channel.
void readEdges(const SfRecord &rec);
