// The most-recently-used list of sound files: up to eight full paths, the
// newest first, kept in the profile section "Recent File List" as "File1"
// ... "File8" and written back whenever it changes. UI thread only.
#pragma once

#include <QString>
#include <QStringList>

class CRecentFileList {
public:
    static constexpr int kMaxEntries = 8;

    // Reads the entries from the profile; missing and empty values are skipped.
    void load();

    const QStringList &entries() const { return m_entries; }

    // Puts path first; an equal entry moves up instead of repeating, and the
    // ninth entry drops off.
    void add(const QString &path);
    // Removes every entry equal to path.
    void remove(const QString &path);

    // The menu text of entry index (0-based): "&1 " and the path, shortened
    // to its first character, "..." and its last characters when long.
    static QString menuText(int index, const QString &path);

private:
    // Writes "File1" ... for the entries and deletes the values after them.
    void save() const;

    QStringList m_entries;
};
