/*
 * Keeps the list in memory and copies it to the settings whenever add or remove changes it. load
 * has to run before the first add: save also deletes the numbers beyond the list's end, so adding
 * one path to a list never loaded would leave only that path stored.
 */
#include "CRecentFileList.h"

#include "NumberedMenuEntry.h"
#include "Profile.h"
#include "SettingsKey.h"
#include "resources/son/CommandTexts.h"
#include "resources/son/ShellTexts.h"
#include "toolkit/ShortPath.h"

namespace {

using namespace son_shell_text;

std::string entryName(int index) { return QString::fromUtf8(kRecentEntry).arg(index + 1).toStdString(); }

std::string sectionKey()
{
    return std::string("Software\\") + orux::settings::kProfileCompany + '\\' + orux::settings::kProfileProgram +
           '\\' + kRecentSection;
}

} // namespace

void CRecentFileList::load()
{
    m_entries.clear();
    for (int k = 0; k < kMaxEntries; ++k) {
        const std::string path = orux::settings::profileString(kRecentSection, entryName(k), "");
        // Gaps close here: with only File1 and File3 stored, File3 becomes entry 1 and the next
        // save writes it as File2.
        if (!path.empty())
            m_entries.append(QString::fromStdString(path));
    }
}

void CRecentFileList::add(const QString &path)
{
    m_entries.removeAll(path);
    m_entries.prepend(path);
    while (m_entries.size() > kMaxEntries)
        m_entries.removeLast();
    save();
}

void CRecentFileList::remove(const QString &path)
{
    if (m_entries.removeAll(path) > 0)
        save();
}

QString CRecentFileList::menuText(int index, const QString &path)
{
    // Shortened before each "&" is doubled, so a cut cannot split a pair.
    const std::string shown = sfShortPath(path.toStdString(), son_command_text::kRecentFileShownLength);
    return numberedMenuEntry(index, QString::fromStdString(shown));
}

void CRecentFileList::save() const
{
    using orux::settings::SettingsKey;
    const auto key = SettingsKey::open(orux::settings::Hive::CurrentUser, sectionKey(),
                                       orux::settings::Access::ReadWrite, SettingsKey::Disposition::CreateIfMissing);
    // No error is reported; the change then lasts only in memory.
    if (!key)
        return;
    for (int k = 0; k < kMaxEntries; ++k) {
        if (k < m_entries.size())
            key->setValue(entryName(k), m_entries[k].toStdString());
        else
            key->removeValue(entryName(k));
    }
}
