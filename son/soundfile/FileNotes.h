// The texts of a sound record's notes (SfRecord::notes), for the file's
// information in the views and in sfprobe. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One text per note bit set, in bit order; empty without notes.
std::vector<const char *> fileNoteTexts(uint32_t notes);

// The information lines of those notes ("\nNote:\t..." each); empty without
// notes.
std::string fileNoteLines(uint32_t notes);
