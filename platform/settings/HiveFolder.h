// The folder of one hive and its settings files. Each top key (see
// kTopKeyDepth) owns one file holding it and every key below it, named after
// its names joined by '.' with ".conf" ("Software.Orux.OruxSon.conf"; '.',
// '/' and '%' in a name are percent-escaped). A file is found whatever the
// case of its name, so two spellings of a key share one file.
//
// Folders: current user $XDG_CONFIG_HOME/Orux/, local machine
// $XDG_CONFIG_HOME/Orux/LocalMachine/ ($HOME/.config when XDG_CONFIG_HOME is
// unset, empty or relative). Any thread: readers see whole files only,
// writers take the folder's lock.
#pragma once

#include "Hive.h"
#include "KeyPath.h"
#include "SettingsFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orux::settings {

class FolderLock;

class HiveFolder {
public:
    // Looks up the folder from the environment now; it is made on the first write.
    explicit HiveFolder(Hive hive);

    Hive hive() const { return m_hive; }

    // Empty when no home folder is known.
    const std::filesystem::path &path() const { return m_path; }

    // The stored keys of topKey's file: none when it is missing; those that
    // can be read, marked damaged, when it cannot be read whole.
    SettingsFile load(const KeyPath &topKey) const;

    // True when the key is stored, or a key below it is.
    bool keyExists(const KeyPath &path) const;

    // Under the folder's lock: loads topKey's file and hands it to change;
    // when change returns true writes the file back (or removes it once it
    // holds no keys). A damaged file is set aside first (SetAside.h); the
    // new file keeps what could be read of it. Returns false when change did, or when the folder could
    // not be made or the file not written.
    bool update(const KeyPath &topKey, const std::function<bool(SettingsFile &)> &change) const;

    // Under the folder's lock: when topKey's file cannot be read whole, sets
    // it aside and writes back what could be read, as a save would, so the
    // user is told at once rather than at the next save. The path of the
    // kept file and the values that could not be read; nullopt when the file
    // is whole or missing, or could not be mended.
    struct Mended {
        std::filesystem::path keptAs;
        std::vector<std::string> unreadableValues;
    };
    std::optional<Mended> mendDamaged(const KeyPath &topKey) const;

    // Removes the key and every key below it, across files (damaged files
    // are set aside, not deleted). True when it existed and is gone.
    bool removeKey(const KeyPath &path) const;

private:
    struct TopKeyFile {
        KeyPath topKey;
        std::string fileName;
    };

    std::vector<TopKeyFile> topKeyFiles() const;
    std::string fileNameOf(const KeyPath &topKey) const;
    SettingsFile loadFile(const TopKeyFile &file) const;
    bool store(const FolderLock &lock, const TopKeyFile &file, const SettingsFile &keys,
               std::filesystem::path *keptAs = nullptr) const;

    Hive m_hive;
    std::filesystem::path m_path;
};

} // namespace orux::settings
