/*
 * Maps keys to files and runs changes as load, change and store under one FolderLock. The folder
 * listing is the index: topKeyFiles() decodes the file names, and fileNameOf() searches them
 * before it makes up a new one. Reading takes no lock, since files are replaced whole. Damage
 * travels as a mark on the SettingsFile from loadFile() to store(), which sets the old file aside
 * before it writes. Without a home folder m_path stays empty, so loads give no keys and changes
 * fail.
 */
#include "HiveFolder.h"

#include "AtomicFile.h"
#include "FolderLock.h"
#include "PercentCoding.h"
#include "SetAside.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace orux::settings {

namespace {

constexpr std::string_view kSuiteFolder = "Orux";
constexpr std::string_view kLocalMachineFolder = "LocalMachine";
constexpr std::string_view kFileSuffix = ".conf";
// '.' separates the names within a file name and '/' separates folders, so neither may appear
// unescaped inside a key's name.
constexpr std::string_view kFileNameEscapes = "./";
// Far above any real settings file; anything larger is not one of ours.
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

bool isAbsolute(const char *path)
{
    return path != nullptr && path[0] == '/';
}

// Tries XDG_CONFIG_HOME, then HOME, then the user database, and passes over relative paths, which
// would make the store depend on the working directory. Empty when none of them helps.
std::filesystem::path configHome()
{
    if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); isAbsolute(xdg))
        return xdg;
    if (const char *home = std::getenv("HOME"); isAbsolute(home))
        return std::filesystem::path(home) / ".config";
    passwd entry {};
    passwd *found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr
        && isAbsolute(found->pw_dir))
        return std::filesystem::path(found->pw_dir) / ".config";
    return {};
}

std::string encodeFileName(const KeyPath &topKey)
{
    std::string name;
    for (const std::string &part : topKey) {
        if (!name.empty())
            name += '.';
        name += percentEncode(part, kFileNameEscapes);
    }
    return name + std::string(kFileSuffix);
}

// Reverses encodeFileName(): "Software.Orux.conf" gives the two names Software and Orux. Returns
// nullopt for files that are not settings files, which topKeyFiles() then leaves out.
std::optional<KeyPath> decodeFileName(std::string_view name)
{
    if (!name.ends_with(kFileSuffix))
        return std::nullopt;
    name.remove_suffix(kFileSuffix.size());
    KeyPath topKey;
    while (true) {
        const std::size_t dot = std::min(name.find('.'), name.size());
        auto part = percentDecode(name.substr(0, dot));
        // An empty name or one with a backslash cannot come out of parseKeyPath(), so no key could
        // ever reach such a file. This also rejects ".conf" and "A..conf".
        if (!part || part->empty() || part->find('\\') != std::string::npos)
            return std::nullopt;
        topKey.push_back(std::move(*part));
        if (dot == name.size())
            break;
        name.remove_prefix(dot + 1);
    }
    if (topKey.size() > kTopKeyDepth)
        return std::nullopt;
    return topKey;
}

} // namespace

HiveFolder::HiveFolder(Hive hive)
    : m_hive(hive)
{
    const std::filesystem::path home = configHome();
    if (home.empty())
        return;
    m_path = home / kSuiteFolder;
    // This folder lies inside the current user's, but its name lacks the ".conf" suffix, so the
    // user's listing skips it. The two hives are locked separately.
    if (hive == Hive::LocalMachine)
        m_path /= kLocalMachineFolder;
}

std::vector<HiveFolder::TopKeyFile> HiveFolder::topKeyFiles() const
{
    std::vector<TopKeyFile> files;
    std::error_code error;
    // A missing folder, or an empty m_path, sets error at once and gives an empty list.
    for (std::filesystem::directory_iterator it(m_path, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (auto topKey = decodeFileName(name))
            files.push_back({std::move(*topKey), name});
    }
    // A fixed order, so that hand-made files differing only in case always
    // resolve to the same one.
    std::sort(files.begin(), files.end(),
              [](const TopKeyFile &a, const TopKeyFile &b) { return a.fileName < b.fileName; });
    return files;
}

std::string HiveFolder::fileNameOf(const KeyPath &topKey) const
{
    for (const TopKeyFile &file : topKeyFiles()) {
        // Equal length plus startsWith() means the same key whatever the case. An existing file
        // therefore keeps its spelling when it is written again.
        if (file.topKey.size() == topKey.size() && startsWith(file.topKey, topKey))
            return file.fileName;
    }
    return encodeFileName(topKey);
}

SettingsFile HiveFolder::loadFile(const TopKeyFile &file) const
{
    if (m_path.empty())
        return SettingsFile(file.topKey);
    const std::filesystem::path path = m_path / file.fileName;
    if (const auto bytes = readSmallFile(path, kMaxFileBytes))
        return SettingsFile::parse(file.topKey, *bytes);
    SettingsFile keys(file.topKey);
    // Only a file that is surely absent counts as empty; when the status itself cannot be read,
    // the keys are marked damaged. A dangling symbolic link counts as present, because the link is
    // not followed.
    std::error_code error;
    // There but unreadable (no permission, far too large, no regular file).
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found)
        keys.markDamaged();
    return keys;
}

SettingsFile HiveFolder::load(const KeyPath &topKey) const
{
    return loadFile({topKey, fileNameOf(topKey)});
}

bool HiveFolder::keyExists(const KeyPath &path) const
{
    if (path.empty())
        return false;
    if (load(topKeyOf(path)).hasKey(path))
        return true;
    // From this depth on, the key and those below it share the file just searched, so no other
    // file can hold them.
    if (path.size() >= kTopKeyDepth)
        return false;
    // Keys above the top keys also exist through the files below them.
    for (const TopKeyFile &file : topKeyFiles()) {
        // A file without keys does not make its parents exist.
        if (file.topKey.size() > path.size() && startsWith(file.topKey, path) && !loadFile(file).empty())
            return true;
    }
    return false;
}

bool HiveFolder::store(const FolderLock &lock, const TopKeyFile &file, const SettingsFile &keys,
                       std::filesystem::path *keptAs) const
{
    // What could not be read stays beside the new file for the user.
    if (keys.damaged() && !setAside(lock.folderFd(), m_path, file.fileName, keptAs))
        return false;
    // An empty result removes the file instead of leaving one without keys; removeFile() also
    // accepts that it is already gone.
    return keys.empty() ? removeFile(lock.folderFd(), file.fileName)
                        : replaceFile(lock.folderFd(), file.fileName, keys.serialize());
}

bool HiveFolder::update(const KeyPath &topKey, const std::function<bool(SettingsFile &)> &change) const
{
    if (m_path.empty())
        return false;
    // Locked before loading, so that no other writer's change falls between the load and the store
    // and gets overwritten. change runs with the lock held and must not call update(),
    // mendDamaged() or removeKey() for this hive, which would wait for the same lock forever.
    const FolderLock lock(m_path, true);
    if (!lock.locked())
        return false;
    removeTemporaryFiles(lock.folderFd());
    const TopKeyFile file{topKey, fileNameOf(topKey)};
    SettingsFile keys = loadFile(file);
    return change(keys) && store(lock, file, keys);
}

std::optional<HiveFolder::Mended> HiveFolder::mendDamaged(const KeyPath &topKey) const
{
    if (m_path.empty())
        return std::nullopt;
    const FolderLock lock(m_path, true);
    if (!lock.locked())
        return std::nullopt;
    const TopKeyFile file{topKey, fileNameOf(topKey)};
    const SettingsFile keys = loadFile(file);
    Mended mended;
    // Damage is checked first, so a whole file is not rewritten. An empty keptAs means no copy was
    // kept, and there is nothing to report.
    if (!keys.damaged() || !store(lock, file, keys, &mended.keptAs) || mended.keptAs.empty())
        return std::nullopt;
    mended.unreadableValues = keys.unreadableValues();
    return mended;
}

bool HiveFolder::removeKey(const KeyPath &path) const
{
    // The empty path is a beginning of every key, so without this test it would select all files.
    if (m_path.empty() || path.empty())
        return false;
    // Does not create the folder: where there is none, there is nothing to remove, and the failed
    // open ends the call.
    const FolderLock lock(m_path, false);
    if (!lock.locked() || !keyExists(path))
        return false;
    removeTemporaryFiles(lock.folderFd());
    bool removed = true;
    for (const TopKeyFile &file : topKeyFiles()) {
        // The key is this file's top key or lies above it, so the whole file goes. Removing
        // Software\Orux takes Software.Orux.conf and Software.Orux.OruxSon.conf alike.
        if (startsWith(file.topKey, path)) {
            // Emptied: removed, or set aside when it could not be read.
            SettingsFile none(file.topKey);
            // The fresh, empty SettingsFile carries over only the damage mark, which makes store()
            // set the old file aside.
            if (loadFile(file).damaged())
                none.markDamaged();
            // store() stands before && removed, so the remaining files are still handled after one
            // has failed.
            removed = store(lock, file, none) && removed;
        } else if (file.topKey.size() == topKeyOf(path).size() && startsWith(path, file.topKey)) {
            // The key lies below this file's top key, so only its part is taken out and the other
            // keys are written back. Files whose names differ only in case each get their turn.
            SettingsFile keys = loadFile(file);
            keys.removeKey(path);
            removed = store(lock, file, keys) && removed;
        }
    }
    return removed;
}

} // namespace orux::settings
