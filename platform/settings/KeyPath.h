// Key paths of the settings store: backslash-separated names that compare
// without regard to ASCII case ("Software\\ORUX\\OruxSon" is
// "Software\\Orux\\OruxSon"). Pure functions, any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orux::settings {

// The names of a key from the hive root down, in the caller's spelling.
using KeyPath = std::vector<std::string>;

// Keys this deep ("Software\\<company>\\<program>") each own one file, so
// that every program's settings live and get replaced apart from the others'.
inline constexpr std::size_t kTopKeyDepth = 3;

// Splits text at backslashes; empty names (from doubled, leading or trailing
// backslashes) are skipped, so "" is the hive root.
KeyPath parseKeyPath(std::string_view text);

// Joins the names with single backslashes.
std::string formatKeyPath(const KeyPath &path);

// ASCII lower case; other bytes stay as they are.
std::string foldCase(std::string_view name);

// True when a and b differ at most in ASCII case.
bool sameName(std::string_view a, std::string_view b);

// True when path begins with all names of prefix (or equals it), ignoring case.
bool startsWith(const KeyPath &path, const KeyPath &prefix);

// The first kTopKeyDepth names of path (all of them when it is shorter).
KeyPath topKeyOf(const KeyPath &path);

} // namespace orux::settings
