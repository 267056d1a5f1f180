// The --summary table: one row per input, whatever the subcommand.
#pragma once

#include "AnalyzeFile.h"
#include "TableText.h"

#include <string>
#include <vector>

// path, duration_s, sample_rate, channels, peak_db and rms_db (one value per
// channel), loudest_hz, error (empty for an input analysed).
TableText summaryTable(TableFormat format);

std::vector<TableCell> summaryCells(const std::string &path, const FileSummary &summary);

// The row of an input that failed: its path and the reason, nothing else.
std::vector<TableCell> failureCells(const std::string &path, const std::string &reason);
