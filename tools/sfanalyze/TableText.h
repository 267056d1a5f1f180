// Tables as tab- or comma-separated text or JSON. Numbers are written by
// std::to_chars, so they carry a decimal point whatever the locale. Any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

enum class TableFormat { Tsv, Csv, Json };

// One field: empty (JSON null), a whole number, a real (%.9g; non-finite is
// JSON null), a text, or a list of reals (space-separated; a JSON array).
using TableCell = std::variant<std::monostate, std::int64_t, double, std::string, std::vector<double>>;

// The file name extension of a format: "tsv", "csv", "json".
const char *tableExtension(TableFormat format);

class TableText {
public:
    TableText(TableFormat format, std::vector<std::string> columns);

    // What comes before the rows: the header line, or "[" for JSON.
    std::string head() const;
    // One row, without separators: a line's text, or a JSON object naming
    // every column. cells holds one value per column.
    std::string row(std::span<const TableCell> cells) const;
    // Row text as it stands in the table when it is row number index (from
    // 0): with its line break, or after the comma that parts JSON objects.
    std::string place(std::size_t index, const std::string &rowText) const;
    // What follows the last row ("]" for JSON).
    std::string tail() const;

private:
    TableFormat m_format;
    std::vector<std::string> m_columns;
};
