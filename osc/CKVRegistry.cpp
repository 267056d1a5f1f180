/*
 * Reads and writes named values under one settings key, which open obtains and m_key holds. Both
 * getters go through storedBytes, which turns either kind of value into raw bytes, so an integer
 * can be read as text and a three-letter text as an integer. Without a held key the value calls
 * and IsValidKey return 0, so OpenCreate or OpenRead has to succeed first; GetComputerNameA uses a
 * key of its own.
 */
#include "CKVRegistry.h"

#include "ComputerName.h"
#include "SettingsKey.h"

#include <cstring>
#include <string>

using orux::settings::Access;
using orux::settings::Hive;
using orux::settings::SettingsKey;
using orux::settings::SettingsValue;

namespace {

// The value as the bytes a registry stores: an integer as 4 little-endian
// bytes, a text with its terminating NUL.
std::string storedBytes(const SettingsValue &value)
{
    if (const auto *number = std::get_if<std::uint32_t>(&value)) {
        std::string bytes(4, '\0');
        // Lowest byte first: 0x01020304 becomes 04 03 02 01.
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<char>(*number >> (8 * i) & 0xFF);
        return bytes;
    }
    return std::get<std::string>(value) + '\0';
}

// Turns a null name into the empty one, because building a std::string from a null pointer is
// undefined.
const char *orDefaultValue(const char *name)
{
    return name != nullptr ? name : "";
}

} // namespace

CKVRegistry::CKVRegistry() = default;

CKVRegistry::CKVRegistry(const CKVRegistry &other) = default;

CKVRegistry::~CKVRegistry()
{
    Close();
}

CKVRegistry &CKVRegistry::operator=(const CKVRegistry &other) = default;

void CKVRegistry::Close()
{
    // Drops only this object's share; copies made earlier keep the key open.
    m_key.reset();
}

int CKVRegistry::GetComputerNameA(QString &text)
{
    text.clear();
    // A separate object does the reading, so the caller's m_key is not replaced. If opening fails,
    // text stays empty from the clear above.
    CKVRegistry machine;
    if (machine.OpenRead(Hive::LocalMachine, orux::settings::kComputerNameKey))
        machine.GetStringValue(text, orux::settings::kComputerNameValue);
    return 1;
}

int CKVRegistry::GetDWORDValue(std::uint32_t *value, const char *name)
{
    const auto stored = m_key ? m_key->value(orDefaultValue(name)) : std::nullopt;
    if (!stored || value == nullptr)
        return 0;
    const std::string bytes = storedBytes(*stored);
    // The text "abc" passes with its terminator and reads as 0x00636261; a longer or shorter text
    // fails.
    if (bytes.size() != 4)
        return 0;
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i)
        number = number << 8 | static_cast<unsigned char>(bytes[i]);
    *value = number;
    return 1;
}

int CKVRegistry::GetStringValue(QString &text, const char *name)
{
    text.clear();
    const auto stored = m_key ? m_key->value(orDefaultValue(name)) : std::nullopt;
    if (!stored)
        return 0;
    const std::string bytes = storedBytes(*stored);
    // strlen ends the text at the first NUL: the integer 0x41 reads as "A". An integer with no
    // zero byte, such as 0x44434241, is ended by the std::string's own terminator and reads as
    // "ABCD".
    text = QString::fromUtf8(bytes.c_str(), static_cast<qsizetype>(std::strlen(bytes.c_str())));
    return 1;
}

int CKVRegistry::IsValidKey(const char *subKey)
{
    if (!m_key)
        return 0;
    // SettingsKey::open starts from a hive, so the full path is rebuilt from the held key's own
    // path.
    const std::string path = orux::settings::formatKeyPath(m_key->path()) + '\\' + orDefaultValue(subKey);
    return SettingsKey::open(m_key->hive(), path, Access::Read, SettingsKey::Disposition::OpenExisting) ? 1 : 0;
}

int CKVRegistry::open(Hive root, const char *path, Access access)
{
    if (path == nullptr)
        return 0;
    auto key = SettingsKey::open(root, path, access, SettingsKey::Disposition::CreateIfMissing);
    if (!key)
        return 0;
    // Replaced only after the new key has opened, so a failed call leaves the old one in use.
    m_key = std::move(key);
    return 1;
}

int CKVRegistry::OpenCreate(Hive root, const char *path)
{
    return open(root, path, Access::ReadWrite);
}

int CKVRegistry::OpenRead(Hive root, const char *path)
{
    return open(root, path, Access::Read);
}

int CKVRegistry::SetDWORDValue(std::uint32_t value, const char *name)
{
    return m_key && m_key->setValue(orDefaultValue(name), value) ? 1 : 0;
}

int CKVRegistry::SetStringValue(const QString &text, const char *name)
{
    const QByteArray bytes = text.toUtf8();
    // The length is passed along, so a NUL inside the text does not cut it here, although
    // GetStringValue later stops at it.
    return m_key && m_key->setValue(orDefaultValue(name), std::string(bytes.constData(), bytes.size())) ? 1 : 0;
}
