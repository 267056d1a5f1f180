/*
 * Lays out the summary's columns and fills the cells for analysed and failed inputs, matching them
 * to the columns by position alone.
 */
#include "SummaryTable.h"

namespace {
// A change of order here needs the same change in summaryCells(); failureCells() relies on path
// being first and error last.
const std::vector<std::string> kColumns = {"path",   "duration_s", "sample_rate", "channels",
                                           "peak_db", "rms_db",    "loudest_hz",  "error"};
} // namespace

TableText summaryTable(TableFormat format) { return TableText(format, kColumns); }

std::vector<TableCell> summaryCells(const std::string &path, const FileSummary &summary)
{
    TableCell loudest;
    // Without a loudest frequency the cell keeps its default value.
    if (summary.loudestHz)
        loudest = *summary.loudestHz;
    return {path,           summary.seconds, std::int64_t{summary.sr}, std::int64_t{summary.channels},
            summary.peakDb, summary.rmsDb,   loudest,                  std::string()};
}

std::vector<TableCell> failureCells(const std::string &path, const std::string &reason)
{
    std::vector<TableCell> cells(kColumns.size());
    cells.front() = path;
    cells.back() = reason;
    return cells;
}
