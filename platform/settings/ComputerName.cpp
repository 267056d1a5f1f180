/*
 * Answers for one key from the running system instead of a file. The tests build on each other:
 * isSystemKey() accepts the key and its parents, isComputerNameKey() narrows that to the key
 * itself, and systemValue() then compares the value name.
 */
#include "ComputerName.h"

#include <climits>
#include <unistd.h>

namespace orux::settings {

static const KeyPath &computerNameKeyPath()
{
    static const KeyPath path = parseKeyPath(kComputerNameKey);
    return path;
}

std::string computerName()
{
    // The last byte is not offered to gethostname(), so the text ends in NUL even if a long name
    // is cut.
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

bool isSystemKey(Hive hive, const KeyPath &path)
{
    // The arguments look swapped but are not: path must be a beginning of the fixed key.
    // "system\currentcontrolset" passes; the empty root is ruled out separately because it would
    // match too.
    return hive == Hive::LocalMachine && !path.empty() && startsWith(computerNameKeyPath(), path);
}

bool isComputerNameKey(Hive hive, const KeyPath &path)
{
    return isSystemKey(hive, path) && path.size() == computerNameKeyPath().size();
}

std::optional<SettingsValue> systemValue(Hive hive, const KeyPath &path, std::string_view name)
{
    if (!isComputerNameKey(hive, path) || !sameName(name, kComputerNameValue))
        return std::nullopt;
    std::string text = computerName();
    if (text.empty())
        return std::nullopt;
    return SettingsValue(std::move(text));
}

} // namespace orux::settings
