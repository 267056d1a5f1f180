#include "SettingsKey.h"

#include "ComputerName.h"

#include <atomic>

namespace orux::settings {

static std::atomic<int> openKeys{0};

SettingsKey::SettingsKey(HiveFolder folder, KeyPath path, Access access)
    : m_folder(std::move(folder))
    , m_path(std::move(path))
    , m_access(access)
{
    ++openKeys;
}

SettingsKey::~SettingsKey()
{
    --openKeys;
}

int SettingsKey::openCount()
{
    return openKeys.load();
}

std::unique_ptr<SettingsKey> SettingsKey::open(Hive hive, std::string_view text, Access access,
                                               Disposition disposition)
{
    KeyPath path = parseKeyPath(text);
    if (path.empty())
        return nullptr;
    HiveFolder folder(hive);
    if (!isSystemKey(hive, path) && !folder.keyExists(path)) {
        if (disposition == Disposition::OpenExisting)
            return nullptr;
        const bool created = folder.update(topKeyOf(path), [&path](SettingsFile &keys) {
            keys.addKey(path);
            return true;
        });
        if (!created)
            return nullptr;
    }
    return std::unique_ptr<SettingsKey>(new SettingsKey(std::move(folder), std::move(path), access));
}

bool SettingsKey::remove(Hive hive, std::string_view path)
{
    return HiveFolder(hive).removeKey(parseKeyPath(path));
}

std::optional<SettingsValue> SettingsKey::value(std::string_view name) const
{
    if (auto system = systemValue(hive(), m_path, name))
        return system;
    const SettingsFile keys = m_folder.load(topKeyOf(m_path));
    const SettingsValue *stored = keys.value(m_path, name);
    return stored ? std::optional(*stored) : std::nullopt;
}

bool SettingsKey::writable() const
{
    return m_access == Access::ReadWrite && !isComputerNameKey(hive(), m_path);
}

bool SettingsKey::setValue(std::string_view name, const SettingsValue &value) const
{
    return writable() && m_folder.update(topKeyOf(m_path), [&](SettingsFile &keys) {
        // A key deleted while open takes no more values; one lost with a
        // damaged file was not deleted.
        if (!keys.damaged() && !keys.hasKey(m_path) && !isSystemKey(hive(), m_path) && !m_folder.keyExists(m_path))
            return false;
        keys.setValue(m_path, name, value);
        return true;
    });
}

bool SettingsKey::removeValue(std::string_view name) const
{
    return writable() && m_folder.update(topKeyOf(m_path), [&](SettingsFile &keys) {
        return keys.removeValue(m_path, name);
    });
}

} // namespace orux::settings
