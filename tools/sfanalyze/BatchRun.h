// sfanalyze over a collection: every input analysed in a worker process,
// --jobs at a time, results written whole into --out (inputs whose results
// are newer than they are skipped unless --force), a --summary row per
// input, progress on standard error. Main thread.
#pragma once

#include "AnalyzeFile.h"

// Runs job over its FILE operands and --files-from list. Returns the exit
// status: 0 every input done, 1 some failed (each said on standard error
// with its reason), 2 the list, the folder or the summary could not be read
// or written.
int runBatch(const AnalysisJob &job);
