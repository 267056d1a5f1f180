/*
 * Joins the blocks of a table into one string and picks the delimiter from the file name. Comment
 * lines are written as they stand, while header and data cells share one quoting rule in
 * appendCell.
 */
#include "ValueTable.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kCsvSuffix = ".csv";

void appendCell(std::string &out, const std::string &cell, char delimiter)
{
    if (cell.find_first_of(std::string{delimiter, '"', '\n', '\r'}) == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (const char c : cell) {
        // A quote inside a quoted cell is doubled: a"b becomes "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendLine(std::string &out, const std::vector<std::string> &cells, char delimiter)
{
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0)
            out += delimiter;
        appendCell(out, cells[k], delimiter);
    }
    out += '\n';
}

} // namespace

char valueDelimiterFor(const std::string &path)
{
    // Without this test, a path shorter than the suffix would make the iterator below start before
    // the string.
    if (path.size() < kCsvSuffix.size())
        return kTabDelimiter;
    // Only the path's side is lowered, since the suffix is lower case already; Data.CSV matches.
    const bool csv = std::equal(kCsvSuffix.begin(), kCsvSuffix.end(), path.end() - kCsvSuffix.size(),
                                [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    return csv ? kCommaDelimiter : kTabDelimiter;
}

std::string delimitedText(const ValueTable &table, char delimiter)
{
    std::string out;
    for (std::size_t b = 0; b < table.blocks.size(); ++b) {
        const ValueBlock &block = table.blocks[b];
        if (b > 0)
            out += '\n';
        for (const std::string &comment : block.comments)
            out += "# " + comment + "\n";
        appendLine(out, block.columns, delimiter);
        for (const std::vector<std::string> &row : block.rows)
            appendLine(out, row, delimiter);
    }
    return out;
}
