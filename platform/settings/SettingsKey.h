// One open key of the settings store. Every read and write goes to the key's
// file at once, so all open keys (in any process) see each other's changes.
// Destroying the object closes the key. Objects never change after opening:
// any thread may use them.
#pragma once

#include "Hive.h"
#include "HiveFolder.h"
#include "KeyPath.h"

#include <memory>
#include <optional>
#include <string_view>

namespace orux::settings {

class SettingsKey {
public:
    enum class Disposition { OpenExisting, CreateIfMissing };

    // Opens the key at path (names separated by backslashes) below the hive's
    // root. Null for the root itself, for a missing key with OpenExisting,
    // and when the key cannot be created (no home folder, folder not writable).
    static std::unique_ptr<SettingsKey> open(Hive hive, std::string_view path, Access access,
                                             Disposition disposition);

    // Deletes the key and every key below it. True when it existed and is gone.
    static bool remove(Hive hive, std::string_view path);

    // Keys open in this process right now; each object counts once.
    static int openCount();

    ~SettingsKey();
    SettingsKey(const SettingsKey &) = delete;
    SettingsKey &operator=(const SettingsKey &) = delete;

    Hive hive() const { return m_folder.hive(); }
    const KeyPath &path() const { return m_path; }

    // The value of that name (compared without regard to case); empty when
    // it is missing, the key has been deleted or its file is damaged.
    std::optional<SettingsValue> value(std::string_view name) const;

    // Writes the value, replacing the key's file. False for a key opened for
    // reading, a deleted key, or a failed write (the file then stays as it was).
    bool setValue(std::string_view name, const SettingsValue &value) const;

    // True when the value existed and is gone; false also for a key opened for reading.
    bool removeValue(std::string_view name) const;

private:
    SettingsKey(HiveFolder folder, KeyPath path, Access access);
    bool writable() const;

    HiveFolder m_folder;
    KeyPath m_path;
    Access m_access;
};

} // namespace orux::settings
