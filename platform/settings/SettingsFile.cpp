#include "SettingsFile.h"

#include "PercentCoding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace orux::settings {

namespace {

constexpr std::string_view kFirstLine = "# Orux settings 1";
constexpr std::string_view kLastLine = "# end";
constexpr std::string_view kAbout =
    "# Written by the Orux programs. '%' with two hex digits stands for one byte.";
constexpr std::string_view kIntTag = "int:";
constexpr std::string_view kTextTag = "text:";
// A name must not be taken for a key line, a comment or the '=' that ends it.
constexpr std::string_view kNameEscapes = "=[]#;";
constexpr std::string_view kKeyNameEscapes = "[]";

std::optional<std::uint32_t> parseInt(std::string_view digits)
{
    std::int64_t number = 0;
    const char *end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || stop != end || digits.empty()
        || number < std::numeric_limits<std::int32_t>::min()
        || number > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

// Fills value from "int:<decimal>" or "text:<escaped bytes>"; false otherwise.
bool parseValue(std::string_view text, SettingsValue &value)
{
    if (text.starts_with(kIntTag)) {
        const auto number = parseInt(text.substr(kIntTag.size()));
        if (number)
            value = *number;
        return number.has_value();
    }
    if (!text.starts_with(kTextTag))
        return false;
    auto bytes = percentDecode(text.substr(kTextTag.size()));
    if (bytes)
        value = std::move(*bytes);
    return bytes.has_value();
}

std::optional<KeyPath> parseKeyLine(std::string_view inner)
{
    KeyPath path;
    for (const std::string &escaped : parseKeyPath(inner)) {
        auto name = percentDecode(escaped);
        if (!name)
            return std::nullopt;
        path.push_back(std::move(*name));
    }
    return path;
}

std::string formatValue(const SettingsValue &value)
{
    if (const auto *number = std::get_if<std::uint32_t>(&value))
        return std::string(kIntTag) + std::to_string(static_cast<std::int32_t>(*number));
    return std::string(kTextTag) + percentEncode(std::get<std::string>(value));
}

} // namespace

SettingsFile::SettingsFile(KeyPath topKey)
    : m_topKey(std::move(topKey))
{
}

KeyPath SettingsFile::folded(const KeyPath &path)
{
    KeyPath result;
    for (const std::string &name : path)
        result.push_back(foldCase(name));
    return result;
}

SettingsFile SettingsFile::parse(KeyPath topKey, std::string_view text)
{
    SettingsFile file(std::move(topKey));
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) // saved by an editor with DOS line ends
            line.remove_suffix(1);
        // A hand edit may drop the end marker's line end; any other
        // unfinished line may be cut short and is not read.
        if (end < text.size() || line == kLastLine)
            lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    const bool ours = !lines.empty() && lines.front() == kFirstLine;
    file.m_damaged = !ours || lines.size() < 2 || lines.back() != kLastLine;
    if (!ours)
        return file;
    Key *current = nullptr;
    for (const std::string_view line : lines)
        file.parseLine(line, current);
    return file;
}

void SettingsFile::parseLine(std::string_view line, Key *&current)
{
    if (line.empty() || line.front() == '#' || line.front() == ';')
        return;
    if (line.front() == '[') {
        current = nullptr;
        if (!line.ends_with(']'))
            return;
        const auto path = parseKeyLine(line.substr(1, line.size() - 2));
        if (path && !path->empty() && startsWith(*path, m_topKey)) {
            addKey(*path);
            current = &m_keys.at(folded(*path));
        }
        return;
    }
    const std::size_t equals = line.find('=');
    if (current == nullptr || equals == std::string_view::npos)
        return;
    auto name = percentDecode(line.substr(0, equals));
    SettingsValue value;
    if (name && parseValue(line.substr(equals + 1), value)) {
        current->values.insert_or_assign(foldCase(*name), NamedValue{*name, std::move(value)});
        return;
    }
    m_damaged = true;
    const KeyPath below(current->path.begin() + std::min(m_topKey.size(), current->path.size()), current->path.end());
    KeyPath named = below;
    named.push_back(name ? *name : std::string(line.substr(0, equals)));
    m_unreadable.push_back(formatKeyPath(named));
}

std::string SettingsFile::serialize() const
{
    std::string text = std::string(kFirstLine) + '\n' + std::string(kAbout) + '\n';
    for (const auto &[foldedPath, key] : m_keys) {
        KeyPath escaped;
        for (const std::string &name : key.path)
            escaped.push_back(percentEncode(name, kKeyNameEscapes));
        text += "\n[" + formatKeyPath(escaped) + "]\n";
        for (const auto &[foldedName, named] : key.values)
            text += percentEncode(named.name, kNameEscapes) + '=' + formatValue(named.value) + '\n';
    }
    return text + std::string(kLastLine) + '\n';
}

bool SettingsFile::empty() const
{
    return m_keys.empty();
}

bool SettingsFile::hasKey(const KeyPath &path) const
{
    const auto it = m_keys.lower_bound(folded(path));
    return it != m_keys.end() && startsWith(it->second.path, path);
}

void SettingsFile::addKey(const KeyPath &path)
{
    const std::size_t first = startsWith(path, m_topKey) ? m_topKey.size() : path.size();
    for (std::size_t depth = std::max<std::size_t>(first, 1); depth <= path.size(); ++depth) {
        const KeyPath part(path.begin(), path.begin() + depth);
        m_keys.try_emplace(folded(part), Key{part, {}});
    }
}

const SettingsValue *SettingsFile::value(const KeyPath &path, std::string_view name) const
{
    const auto key = m_keys.find(folded(path));
    if (key == m_keys.end())
        return nullptr;
    const auto named = key->second.values.find(foldCase(name));
    return named == key->second.values.end() ? nullptr : &named->second.value;
}

void SettingsFile::setValue(const KeyPath &path, std::string_view name, SettingsValue value)
{
    addKey(path);
    auto &values = m_keys.at(folded(path)).values;
    const auto [named, inserted] = values.try_emplace(foldCase(name), NamedValue{std::string(name), {}});
    named->second.value = std::move(value);
}

bool SettingsFile::removeValue(const KeyPath &path, std::string_view name)
{
    const auto key = m_keys.find(folded(path));
    return key != m_keys.end() && key->second.values.erase(foldCase(name)) > 0;
}

bool SettingsFile::removeKey(const KeyPath &path)
{
    auto it = m_keys.lower_bound(folded(path));
    const auto first = it;
    while (it != m_keys.end() && startsWith(it->second.path, path))
        ++it;
    const bool found = first != it;
    m_keys.erase(first, it);
    return found;
}

} // namespace orux::settings
