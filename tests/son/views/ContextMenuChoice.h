// Choosing a command from a view's context menu as a user does: a right
// click on the pane, then a click on the item, through its sub-menu when the
// item lies in one. Test helper.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

// Whether one of menu's own items is command id.
inline bool holdsItem(const QMenu &menu, int id)
{
    const QList<QAction *> entries = menu.actions();
    return std::any_of(entries.begin(), entries.end(), [id](QAction *entry) { return entry->data().toInt() == id; });
}

// Clicks the item of command id in menu, or opens (by a click) the sub-menu
// holding it and clicks it there; false when no item has id.
inline bool clickMenuItem(QMenu &menu, int id)
{
    for (QAction *entry : menu.actions()) {
        const bool here = entry->data().toInt() == id;
        if (!here && !(entry->menu() && holdsItem(*entry->menu(), id)))
            continue;
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(entry).center());
        if (here)
            return true;
        // A sub-menu opens after the menu's short delay, as on a screen.
        QMenu *sub = entry->menu();
        return QTest::qWaitFor([sub] { return QApplication::activePopupWidget() == sub; }) &&
               clickMenuItem(*sub, id);
    }
    return false;
}

// Right-clicks pane and clicks the item of command id in the menu that opens.
inline void chooseInContextMenu(QWidget *pane, int id)
{
    QTimer::singleShot(0, [id] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && !clickMenuItem(*menu, id))
            menu->close();
    });
    // Through the window, as the platform delivers a click: that is where
    // Qt turns a right press into a context-menu request.
    QTest::mouseClick(pane->window()->windowHandle(), Qt::RightButton, {},
                      pane->mapTo(pane->window(), pane->rect().center()));
}
