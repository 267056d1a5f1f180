// The tab stop of the information text: wide enough that every tab of a
// status text lands in one column ("Start:\t[0000]" under "Chan: 0\tTotal:").
// Pure computation; any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Pixels between tab stops for text (lines ending in "\n" or "\r\n"): the
// widest run of text before a tab, measured by width, plus gap; never below
// minimum.
int infoTabStop(std::string_view text, const std::function<int(const std::string &)> &width, int gap, int minimum);
