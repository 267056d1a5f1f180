// The menus of the main window built from the menu tables: the menu bars
// 128 (no analysis window open) and 129 (one or more open), the views'
// context menu 102 with its three pop-ups and the head bar's menu 142. The
// recent-file entries and the window list are filled each time their menu
// opens. Every item is an action of the command table. UI thread only.
#pragma once

#include "resources/son/MenuTables.h"

#include <QList>

#include <functional>
#include <span>

class CCommandTable;
class QAction;
class QMainWindow;
class QMdiArea;
class QMenu;

class ShellMenus {
public:
    // recentEntries gives the recent-file paths, newest first.
    ShellMenus(QMainWindow &frame, CCommandTable &commands, QMdiArea &area,
               std::function<QStringList()> recentEntries);

    // Puts menu bar 129 up while analysis windows are open, else 128.
    void showMenuBarFor(bool documentOpen);
    // The menus of the bar shown now, left to right.
    const QList<QMenu *> &shownMenus() const { return m_documentOpen ? m_menus129 : m_menus128; }

    // Pop-up index (0 to 2) of the view menu 102; null for another index.
    QMenu *viewMenu(int index) const;
    QMenu *headMenu() const { return m_headMenu; }

private:
    QList<QMenu *> buildBar(std::span<const son_menu::Item> items);
    QMenu *buildMenu(const QString &title, std::span<const son_menu::Item> items);
    void fillRecentFiles(QMenu &menu, QAction *before);
    void fillWindowList(QMenu &menu);

    QMainWindow &m_frame;
    CCommandTable &m_commands;
    QMdiArea &m_area;
    std::function<QStringList()> m_recentEntries;
    QList<QMenu *> m_menus128;
    QList<QMenu *> m_menus129;
    QList<QMenu *> m_viewMenus;
    QMenu *m_headMenu = nullptr;
    bool m_documentOpen = false;
};
