/*
 * Finds one stop that fits every cell ending in a tab: widths 40 and 55 with gap 6 give 61, unless
 * minimum is larger.
 */
#include "InfoTabStop.h"

#include <algorithm>

int infoTabStop(std::string_view text, const std::function<int(const std::string &)> &width, int gap, int minimum)
{
    int stop = minimum;
    std::size_t cell = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t')
            stop = std::max(stop, width(std::string(text.substr(cell, i - cell))) + gap);
        if (text[i] == '\t' || text[i] == '\n' || text[i] == '\r')
            cell = i + 1;
    }
    return stop;
}
