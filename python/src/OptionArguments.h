// Keyword arguments of the module's analyses checked by sfanalyze's own
// option parser, so that names, ranges and defaults stay the tool's. With
// the GIL (the job reads the user's profile).
#pragma once

#include "AnalyzeFile.h"

#include <pybind11/pybind11.h>

#include <string>
#include <utility>
#include <vector>

// (name, value) pairs: an option's name without its dashes ("lfft") and its
// Python value; None leaves the option out, "linear" is a flag taken when
// true.
using OptionValues = std::vector<std::pair<std::string, pybind11::object>>;

// The analysis job of sfanalyze COMMAND FILE --name value ... (command
// "sonagram", "spectrum" or "levels"). Throws std::invalid_argument with
// the tool's reason for an unknown command, an option of another command or
// a value out of range.
AnalysisJob analysisJobFor(const std::string &command, const std::string &file, const OptionValues &values);
