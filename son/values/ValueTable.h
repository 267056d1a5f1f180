// A view's numbers as text: one or more blocks, each with comment lines
// ("# ..."), a header line naming the columns and rows of cells, written
// with a tab or a comma between cells and a blank line between blocks. Any
// thread.
#pragma once

#include <string>
#include <vector>

struct ValueBlock {
    std::vector<std::string> comments; // without the leading "# "
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

struct ValueTable {
    std::vector<ValueBlock> blocks;
};

inline constexpr char kTabDelimiter = '\t';
inline constexpr char kCommaDelimiter = ',';

// ',' for a path ending in ".csv" (any case), else a tab.
char valueDelimiterFor(const std::string &path);

// The table as lines ending in "\n". Cells holding the delimiter, a quote or
// a line break are quoted CSV-style, so a comma in a name cannot shift a
// column.
std::string delimitedText(const ValueTable &table, char delimiter);
