// The inputs of a batch run and the names of their results. Main thread.
#pragma once

#include <string>
#include <vector>

// Appends the paths listed in list ("-": standard input), one a line; empty
// lines are skipped and a carriage return before the line break is dropped.
// False with the reason in error when the list cannot be read.
bool readInputList(const std::string &list, std::vector<std::string> &inputs, std::string &error);

// The name each input's results carry in the output folder: its file name
// without the extension ("rec/dawn.wav" -> "dawn"). Inputs whose names would
// clash take their folders' names in front, nearest first, as many as set
// them apart ("north/dawn.wav", "south/dawn.wav" -> "north_dawn",
// "south_dawn"). Empty for an input no folder sets apart from an earlier one
// (the same path twice, or "dawn.wav" and "dawn.aif" side by side).
std::vector<std::string> resultNames(const std::vector<std::string> &inputs);
