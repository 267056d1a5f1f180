// The settings of an sfanalyze run: the user's profile with the options on
// top. Main thread of the process (reads the profile).
#pragma once

#include "AnalyzeFile.h"

#include <optional>
#include <string>

// The job for options: the subcommand's profile record ("Son" for sonagrams,
// "Fft" otherwise) and the spectrum record, each with the options given on
// top (a window length not given follows a given FFT length). Nothing, with
// the reason in error, when --lwdw exceeds the FFT length in use.
std::optional<AnalysisJob> analysisJob(const AnalyzeOptions &options, std::string &error);
