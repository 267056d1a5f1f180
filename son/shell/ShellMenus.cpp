/*
 * Builds both menu bars and the pop-up menus once from the item tables; later calls only swap
 * which set of menus hangs in the frame's bar. The menus are children of the frame, so emptying
 * the bar does not destroy them. When a menu opens, its changing entries are filled in first, if
 * it has any, and then the command table is refreshed. The connections capture this object, so it
 * must still exist whenever one of its menus opens.
 */
#include "ShellMenus.h"

#include "CCommandTable.h"
#include "CRecentFileList.h"
#include "NumberedMenuEntry.h"
#include "resources/son/CommandTexts.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
// Marks the actions a menu fills in itself, so it can take them out again.
constexpr const char *kFilledProperty = "filledIn";

// Takes the filled-in entries out of menu; those made for it are freed, the
// command table's stay.
void takeFilledIn(QMenu &menu)
{
    for (QAction *old : menu.actions()) {
        // An action that never got the property returns an invalid variant, which reads as false,
        // so the fixed items stay in the menu.
        if (!old->property(kFilledProperty).toBool())
            continue;
        menu.removeAction(old);
        // Entries created for this menu have it as their parent, which tells them from the shared
        // command actions. The deletion waits for the event loop, so an entry is not destroyed
        // while one of its signals may still be running.
        if (old->parent() == &menu)
            old->deleteLater();
    }
}
} // namespace

ShellMenus::ShellMenus(QMainWindow &frame, CCommandTable &commands, QMdiArea &area,
                       std::function<QStringList()> recentEntries)
    : m_frame(frame), m_commands(commands), m_area(area), m_recentEntries(std::move(recentEntries))
{
    m_menus128 = buildBar(son_menu::kMenu128);
    m_menus129 = buildBar(son_menu::kMenu129);
    // The order of the table gives the index that viewMenu takes.
    for (std::span<const son_menu::Item> popUp : son_menu::kViewPopUps)
        m_viewMenus.append(buildMenu({}, popUp));
    m_headMenu = buildMenu({}, son_menu::kHeadPopUp);

    // An action group is exclusive by default, so checking one head method unchecks the other.
    auto *methods = new QActionGroup(&m_frame);
    methods->addAction(m_commands.action(son_id::kHeadMethodWav));
    methods->addAction(m_commands.action(son_id::kHeadMethodRms));
    // Starts from "open" so that the first call really puts bar 128 up.
    m_documentOpen = true;
    showMenuBarFor(false);
}

void ShellMenus::showMenuBarFor(bool documentOpen)
{
    // The bar is rebuilt only on a real change, so callers may report the same state repeatedly.
    if (documentOpen == m_documentOpen)
        return;
    m_documentOpen = documentOpen;
    QMenuBar *bar = m_frame.menuBar();
    bar->clear();
    for (QMenu *menu : shownMenus())
        bar->addMenu(menu);
}

QMenu *ShellMenus::viewMenu(int index) const
{
    return index >= 0 && index < m_viewMenus.size() ? m_viewMenus[index] : nullptr;
}

QList<QMenu *> ShellMenus::buildBar(std::span<const son_menu::Item> items)
{
    QList<QMenu *> menus;
    for (const son_menu::Item &item : items)
        menus.append(buildMenu(QString::fromUtf8(item.text), item.sub));
    return menus;
}

QMenu *ShellMenus::buildMenu(const QString &title, std::span<const son_menu::Item> items)
{
    // A pop-up inside a menu comes through here too, so it also belongs to the frame and gets its
    // own refresh.
    auto *menu = new QMenu(title, &m_frame);
    for (const son_menu::Item &item : items) {
        switch (item.kind) {
        case son_menu::ItemKind::Command: menu->addAction(m_commands.action(item.id)); break;
        case son_menu::ItemKind::Separator: menu->addSeparator(); break;
        case son_menu::ItemKind::PopUp: menu->addMenu(buildMenu(QString::fromUtf8(item.text), item.sub)); break;
        case son_menu::ItemKind::RecentFiles: {
            QAction *place = menu->addSeparator(); // stays hidden: marks where the entries go
            place->setVisible(false);
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu, place] { fillRecentFiles(*menu, place); });
            break;
        }
        case son_menu::ItemKind::WindowList:
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { fillWindowList(*menu); });
            break;
        }
    }
    // Connected last because Qt calls slots in the order of connection: the entries are filled in
    // before the refresh runs.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { m_commands.refresh(); });
    return menu;
}

void ShellMenus::fillRecentFiles(QMenu &menu, QAction *before)
{
    takeFilledIn(menu);
    const QStringList entries = m_recentEntries();
    QList<QAction *> shown;
    if (entries.isEmpty()) {
        // The menu is the parent, so takeFilledIn frees this placeholder at the next opening.
        auto *empty = new QAction(QString::fromUtf8(son_command_text::kRecentFileEmpty), &menu);
        empty->setEnabled(false);
        shown.append(empty);
    }
    // Entry k borrows the command with id kFileMru1 + k, so the ids must be consecutive; paths
    // beyond kRecentFileCount are not shown.
    for (int k = 0; k < entries.size() && k < son_id::kRecentFileCount; ++k) {
        QAction *entry = m_commands.action(son_id::kFileMru1 + k);
        entry->setText(CRecentFileList::menuText(k, entries[k]));
        shown.append(entry);
    }
    for (QAction *entry : shown) {
        entry->setProperty(kFilledProperty, true);
        // Inserting each entry before the same hidden separator keeps them in list order.
        menu.insertAction(before, entry);
    }
}

void ShellMenus::fillWindowList(QMenu &menu)
{
    takeFilledIn(menu);
    const QList<QMdiSubWindow *> windows = m_area.subWindowList();
    for (int k = 0; k < windows.size(); ++k) {
        QMdiSubWindow *window = windows[k];
        // The entry is appended, so the window list stands after all fixed items, wherever its
        // item is in the table.
        QAction *entry = menu.addAction(numberedMenuEntry(k, window->windowTitle()));
        entry->setProperty(kFilledProperty, true);
        entry->setCheckable(true);
        entry->setChecked(window == m_area.activeSubWindow());
        // The connection ends when the area or the entry is destroyed.
        QObject::connect(entry, &QAction::triggered, &m_area, [this, window] { m_area.setActiveSubWindow(window); });
    }
}
