#include "Profile.h"

#include "KeyPath.h"
#include "SettingsKey.h"

namespace orux::settings {

namespace {

std::string sectionPath(std::string_view section)
{
    return std::string("Software\\") + kProfileCompany + '\\' + kProfileProgram + '\\' + std::string(section);
}

std::optional<SettingsValue> read(std::string_view section, std::string_view entry)
{
    const auto key = SettingsKey::open(Hive::CurrentUser, sectionPath(section), Access::Read,
                                       SettingsKey::Disposition::OpenExisting);
    return key ? key->value(entry) : std::nullopt;
}

bool write(std::string_view section, std::string_view entry, const SettingsValue &value)
{
    const auto key = SettingsKey::open(Hive::CurrentUser, sectionPath(section), Access::ReadWrite,
                                       SettingsKey::Disposition::CreateIfMissing);
    return key && key->setValue(entry, value);
}

} // namespace

std::int32_t profileInt(std::string_view section, std::string_view entry, std::int32_t defaultValue)
{
    const auto value = read(section, entry);
    const auto *number = value ? std::get_if<std::uint32_t>(&*value) : nullptr;
    return number ? static_cast<std::int32_t>(*number) : defaultValue;
}

std::string profileString(std::string_view section, std::string_view entry, std::string_view defaultValue)
{
    const auto value = read(section, entry);
    const auto *text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

bool writeProfileInt(std::string_view section, std::string_view entry, std::int32_t value)
{
    return write(section, entry, static_cast<std::uint32_t>(value));
}

bool writeProfileString(std::string_view section, std::string_view entry, std::string_view value)
{
    return write(section, entry, std::string(value));
}

std::optional<HiveFolder::Mended> mendDamagedProfile()
{
    return HiveFolder(Hive::CurrentUser).mendDamaged(topKeyOf(parseKeyPath(sectionPath({}))));
}

} // namespace orux::settings
