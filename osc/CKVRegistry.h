// One open key of the per-user and per-machine settings store, with 32-bit
// integer and text values (texts are stored as UTF-8). Every operation
// answers 1 for success and 0 for failure and never shows a message.
// Copies and assignment share the open key, which closes exactly once: when
// the last object holding it closes it, opens another key or is destroyed.
// One thread per object; different objects may be used from any thread.
#pragma once

#include "Hive.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace orux::settings {
class SettingsKey;
}

class __attribute__((visibility("default"))) CKVRegistry {
public:
    // Holds no key.
    CKVRegistry();
    // Shares other's key, like assignment.
    CKVRegistry(const CKVRegistry &other);
    ~CKVRegistry();

    // Shares other's key (both then refer to the same open key) and lets go
    // of the key held before.
    CKVRegistry &operator=(const CKVRegistry &other);

    // Lets go of the held key, if any; afterwards no key is held.
    void Close();

    // Sets text to the computer's name (the host name), or empties it when
    // that is unknown. Always 1; the held key stays as it is.
    int GetComputerNameA(QString &text);

    // Reads a value of exactly 4 bytes (an integer, or a text of three bytes
    // and its terminator) as a little-endian 32-bit number; 0 and *value
    // untouched when the value is missing, of another size, or value is null.
    int GetDWORDValue(std::uint32_t *value, const char *name);

    // Empties text, then reads the value's bytes up to its first NUL (an
    // integer as its 4 little-endian bytes); 0 when the value is missing.
    int GetStringValue(QString &text, const char *name);

    // 1 when the key subKey below the held key exists (it is not created).
    int IsValidKey(const char *subKey);

    // Opens the key at path (names separated by backslashes) below root for
    // reading and writing, creating it when missing, and holds it instead of
    // the key held before. 0 when it cannot be opened; the held key then stays.
    int OpenCreate(orux::settings::Hive root, const char *path);

    // As OpenCreate (it also creates a missing key), but the key refuses writes.
    int OpenRead(orux::settings::Hive root, const char *path);

    // Writes a 32-bit integer value; 0 when no key is held, the key is read
    // only or the write failed.
    int SetDWORDValue(std::uint32_t value, const char *name);

    // Writes a text value (the text plus its terminator); 0 as SetDWORDValue.
    int SetStringValue(const QString &text, const char *name);

private:
    int open(orux::settings::Hive root, const char *path, orux::settings::Access access);

    std::shared_ptr<const orux::settings::SettingsKey> m_key;
};
