// Sound files made by sox in a fresh folder of the test's TMPDIR, for the
// batch runs of sfanalyze.
#pragma once

#include <string>
#include <vector>

// Removes and remakes tempPath(name); returns its path.
std::string freshFolder(const std::string &name);

// Writes folder/NAME with sox: seconds of a sine of hz at -6 dB, 8 kHz mono,
// 16-bit unless given. Returns the path.
std::string soxTone(const std::string &folder, const std::string &name, double hz, double seconds, int bits = 16);

// The lines of text.
std::vector<std::string> lines(const std::string &text);

// The tab- or comma-separated fields of line.
std::vector<std::string> fields(const std::string &line, char separator = '\t');
