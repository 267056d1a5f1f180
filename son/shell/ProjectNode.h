// One node of the project tree: it owns its item (a sound file or an
// analysis) and remembers the window that shows it, which may close before
// the node goes. UI thread only.
#pragma once

#include "CSfBase.h"

#include <QPointer>
#include <QTreeWidgetItem>

#include <memory>

class ProjectNode : public QTreeWidgetItem {
public:
    static constexpr int kNodeType = QTreeWidgetItem::UserType + 1;

    // Shows item's label with image; the node owns item.
    ProjectNode(std::unique_ptr<CSfBase> item, const QIcon &image) : QTreeWidgetItem(kNodeType), m_item(std::move(item))
    {
        setText(0, m_item->label());
        setIcon(0, image);
    }

    // Null once taken.
    CSfBase *item() const { return m_item.get(); }
    std::unique_ptr<CSfBase> takeItem() { return std::move(m_item); }

    // The window bound to the item; null when none or closed.
    QWidget *window() const { return m_window.data(); }
    void setWindow(QWidget *window) { m_window = window; }

private:
    std::unique_ptr<CSfBase> m_item;
    QPointer<QWidget> m_window;
};
