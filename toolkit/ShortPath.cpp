/*
 * Finds where each UTF-8 character begins and cuts the path only at those offsets, so the pieces
 * around the mark stay whole characters.
 */
#include "ShortPath.h"

#include "resources/toolkit/ToolkitTexts.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Byte offsets at which the path's characters start.
std::vector<std::size_t> characterStarts(std::string_view path)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (!isContinuationByte(path[i]))
            starts.push_back(i);
    return starts;
}

} // namespace

std::string sfShortPath(std::string_view path, int n)
{
    const std::size_t keep = static_cast<std::size_t>(std::max(n, 0));
    const std::vector<std::size_t> starts = characterStarts(path);
    if (starts.size() <= keep)
        return std::string(path);
    const std::size_t secondChar = starts.size() > 1 ? starts[1] : path.size();
    // The last keep characters begin at index size - keep: 10 characters with keep 3 cut at
    // starts[7]. With keep 0 that index would lie past the end, so the tail is empty instead.
    const std::size_t tailStart = keep == 0 ? path.size() : starts[starts.size() - keep];
    std::string result(path.substr(0, secondChar));
    result += toolkit_text::kShortPathMark;
    result += path.substr(tailStart);
    return result;
}
