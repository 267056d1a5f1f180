/*
 * Splits, joins and compares key paths as lists of names. Comparisons go through foldByte(), so
 * foldCase(), sameName() and startsWith() agree on which names are equal.
 */
#include "KeyPath.h"

#include <algorithm>

namespace orux::settings {

// Empty names are dropped, so "\A\\B\" gives A and B, and a text of backslashes alone gives the
// root.
KeyPath parseKeyPath(std::string_view text)
{
    KeyPath path;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\\'), text.size());
        if (end > 0)
            path.emplace_back(text.substr(0, end));
        // Steps over the backslash too; after the last name there is none, and the limit keeps the
        // step within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return path;
}

std::string formatKeyPath(const KeyPath &path)
{
    std::string text;
    for (const std::string &name : path) {
        if (!text.empty())
            text += '\\';
        text += name;
    }
    return text;
}

// Folds ASCII letters only, whatever the locale; the bytes of other UTF-8 characters stay as they
// are.
static char foldByte(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string foldCase(std::string_view name)
{
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), foldByte);
    return folded;
}

bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return foldByte(x) == foldByte(y); });
}

// Compares whole names: "Soft" is not a beginning of "Software\Orux". The size test must come
// first, because std::equal() reads as many names from path as prefix has. An empty prefix fits
// any path.
bool startsWith(const KeyPath &path, const KeyPath &prefix)
{
    return prefix.size() <= path.size()
        && std::equal(prefix.begin(), prefix.end(), path.begin(),
                      [](const std::string &x, const std::string &y) { return sameName(x, y); });
}

// A path shorter than kTopKeyDepth comes back whole and is its own top key.
KeyPath topKeyOf(const KeyPath &path)
{
    return KeyPath(path.begin(), path.begin() + std::min(path.size(), kTopKeyDepth));
}

} // namespace orux::settings
