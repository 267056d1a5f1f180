/*
 * Renders typed cells as CSV, TSV or JSON text. A table is head(), then each row() passed through
 * place() with its index, then tail(). Making a row needs no knowledge of its position, so rows
 * can be built in separate processes or kept from earlier runs and put together later.
 */
#include "TableText.h"

#include "ValueNumber.h"

#include <cmath>
#include <cstdio>

namespace {

std::string jsonString(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// RFC 4180: a field holding a comma, a quote or a line break is quoted.
std::string csvField(const std::string &text)
{
    // A field such as a "b", c becomes "a ""b"", c".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (const char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

// JSON has no notation for infinities or NaN, so these become null.
std::string jsonNumber(double value) { return std::isfinite(value) ? valueText(value) : "null"; }

std::string cellText(const TableCell &cell, TableFormat format)
{
    const bool json = format == TableFormat::Json;
    if (std::holds_alternative<std::monostate>(cell))
        return json ? "null" : "";
    if (const auto *whole = std::get_if<std::int64_t>(&cell))
        return std::to_string(*whole);
    if (const auto *real = std::get_if<double>(&cell))
        return json ? jsonNumber(*real) : valueText(*real);
    if (const auto *text = std::get_if<std::string>(&cell))
        return json ? jsonString(*text) : format == TableFormat::Csv ? csvField(*text) : *text;
    // A list stays one cell: [a,b] in JSON, a and b with a space between otherwise. The size test
    // leaves the separator out before the first value, the opening bracket counting as one
    // character.
    std::string out = json ? "[" : "";
    for (const double value : std::get<std::vector<double>>(cell)) {
        if (out.size() > (json ? 1u : 0u))
            out += json ? "," : " ";
        out += json ? jsonNumber(value) : valueText(value);
    }
    return json ? out + "]" : out;
}

} // namespace

const char *tableExtension(TableFormat format)
{
    switch (format) {
    case TableFormat::Csv:
        return "csv";
    case TableFormat::Json:
        return "json";
    case TableFormat::Tsv:
        break;
    }
    return "tsv";
}

TableText::TableText(TableFormat format, std::vector<std::string> columns)
    : m_format(format), m_columns(std::move(columns))
{
}

std::string TableText::head() const
{
    // JSON has no header line; row() repeats the column names as keys instead.
    if (m_format == TableFormat::Json)
        return "[";
    const char separator = m_format == TableFormat::Csv ? ',' : '\t';
    std::string line;
    for (const std::string &column : m_columns) {
        if (!line.empty())
            line += separator;
        line += column;
    }
    line += '\n';
    return line;
}

std::string TableText::row(std::span<const TableCell> cells) const
{
    const bool json = m_format == TableFormat::Json;
    std::string out = json ? "{" : "";
    // Stops at the shorter of the two lists, so surplus cells are dropped and missing ones leave
    // the row short.
    for (std::size_t k = 0; k < cells.size() && k < m_columns.size(); ++k) {
        if (k > 0)
            out += m_format == TableFormat::Tsv ? '\t' : ',';
        if (json) {
            out += jsonString(m_columns[k]);
            out += ':';
        }
        out += cellText(cells[k], m_format);
    }
    if (json)
        out += '}';
    return out;
}

std::string TableText::place(std::size_t index, const std::string &rowText) const
{
    // JSON allows no comma after the last element, so the comma goes in front of each row but
    // index 0. Rows must therefore be placed from 0 upwards.
    if (m_format == TableFormat::Json)
        return std::string(index == 0 ? "\n" : ",\n").append(rowText);
    return std::string(rowText).append("\n");
}

std::string TableText::tail() const { return m_format == TableFormat::Json ? "\n]\n" : ""; }
