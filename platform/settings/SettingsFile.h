// The keys stored in one settings file: a top key and every key below it,
// with their values, and the file's text form. Not thread-safe; a value type.
//
// Text form (UTF-8 or any bytes, lines ending in '\n'):
//   # Orux settings 1                 first line, always
//   [Software\Orux\OruxSon\Son]      a key, names joined by '\'
//   Lfft=int:1024                    a 32-bit integer, written signed
//   Btf=text:440                     a text
//   # end                            last line, always
// Names and texts percent-escape '%', control bytes and DEL ("%0A" is a line
// feed); names also escape "=[]#;", key names also "[]". Other lines starting
// with '#' or ';' and blank lines are comments. The last line may lack its
// line end. A text without both the first and the last line is damaged: when
// it starts with the first line it holds the keys and values of its whole
// lines (a cut line could hold a wrong value), otherwise none. A value line
// that cannot be read is skipped and makes the text damaged too, so that the
// file is kept aside before a save drops that line; other unreadable lines
// are skipped.
#pragma once

#include "Hive.h"
#include "KeyPath.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orux::settings {

class SettingsFile {
public:
    // An empty file for topKey and the keys below it.
    explicit SettingsFile(KeyPath topKey);

    // Reads text in the form above; keys outside topKey are ignored.
    static SettingsFile parse(KeyPath topKey, std::string_view text);
    std::string serialize() const;

    bool empty() const;

    // True when the keys came from a damaged text or a file that could not
    // be read: its stored form holds more, or other, than these keys.
    bool damaged() const { return m_damaged; }
    void markDamaged() { m_damaged = true; }

    // The values whose lines could not be read, in file order, each as its
    // key below the top key and its name joined by '\\' ("Son\\Lfft").
    const std::vector<std::string> &unreadableValues() const { return m_unreadable; }

    // True when path itself or a key below it is stored.
    bool hasKey(const KeyPath &path) const;

    // Stores path and the keys between the top key and it, if missing.
    void addKey(const KeyPath &path);

    // The value, or null when it (or its key) is missing. Valid until the
    // next change.
    const SettingsValue *value(const KeyPath &path, std::string_view name) const;

    // Stores the value, adding its key when missing; an existing value keeps
    // the spelling of its name.
    void setValue(const KeyPath &path, std::string_view name, SettingsValue value);

    // Each returns true when something was removed.
    bool removeValue(const KeyPath &path, std::string_view name);
    bool removeKey(const KeyPath &path); // with all keys below it

private:
    struct NamedValue {
        std::string name;
        SettingsValue value;
    };
    struct Key {
        KeyPath path;
        std::map<std::string, NamedValue> values; // by folded name
    };

    void parseLine(std::string_view line, Key *&current);
    static KeyPath folded(const KeyPath &path);

    KeyPath m_topKey;
    std::map<KeyPath, Key> m_keys; // by folded path, so parents precede children
    bool m_damaged = false;
    std::vector<std::string> m_unreadable;
};

} // namespace orux::settings
