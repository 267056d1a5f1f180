// Removing nodes from the project tree: the windows below close and every
// item is freed exactly once, after no window shows it any more.
#include "CMainFrame.h"
#include "COruxSonApp.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "CSfPlay.h"
#include "ChildFrame.h"
#include "ProjectNode.h"

namespace {

// Closes the analysis window that shows an item at once (the head window of
// a sound file is no analysis window and stays).
void closeWindow(QWidget *window)
{
    orux::ChildFrame *frame = orux::ChildFrame::frameOf(window);
    if (!frame)
        return;
    frame->closeByOwner();
    delete frame;
}

} // namespace

void CProjectTree::removeItem(CSfBase *item)
{
    if (QTreeWidgetItem *node = find(item))
        removeSubtree(node, OwnItem::FreeWhenWindowGone);
}

void CProjectTree::deleteSelected()
{
    QTreeWidgetItem *node = currentItem();
    CSfBase *item = itemOf(node);
    if (!item)
        return;
    const bool soundFile = item->GetType() == CSfBase::Head;
    // The player may be reading the file whose descriptor is about to close.
    if (soundFile)
        m_app.player().stop();
    removeSubtree(node, OwnItem::FreeNow);
    if (soundFile && topLevelItemCount() == 0) {
        m_currentHead = nullptr;
        repaintHead();
        m_app.mainFrame()->setInfoText({});
        notifyChanged();
        return;
    }
    clearTaskOfSelectedFile(!soundFile);
    repaintHead();
    notifyChanged();
}

// All items leave their nodes before anything else happens, so that what
// runs while windows close (activations, selection changes) finds none of
// them. Then the windows close, then the items are freed: a spectrum that
// borrows its parent's buffers is never shown after the parent is gone.
void CProjectTree::removeSubtree(QTreeWidgetItem *node, OwnItem own)
{
    std::vector<Taken> taken;
    takeItems(node, taken);
    // Out of the tree first: the selection moves on while the node is whole.
    if (QTreeWidgetItem *parent = node->parent())
        parent->takeChild(parent->indexOfChild(node));
    else
        takeTopLevelItem(indexOfTopLevelItem(node));
    delete node;

    for (size_t k = 0; k < taken.size(); ++k) {
        if ((k > 0 || own == OwnItem::FreeNow) && taken[k].window)
            closeWindow(taken[k].window);
    }
    for (const Taken &gone : taken) {
        if (gone.item.get() == m_currentHead)
            m_currentHead = nullptr;
    }
    // The own item of a window that is closing itself goes with the window.
    Taken &first = taken.front();
    if (own == OwnItem::FreeWhenWindowGone && first.window && orux::ChildFrame::frameOf(first.window))
        m_closing.push_back(std::move(first.item));
    taken.clear();
    notifyChanged();
}

void CProjectTree::takeItems(QTreeWidgetItem *node, std::vector<Taken> &taken)
{
    auto *project = static_cast<ProjectNode *>(node);
    taken.push_back({project->takeItem(), project->window()});
    for (int k = 0; k < node->childCount(); ++k)
        takeItems(node->child(k), taken);
}

void CProjectTree::windowGone(CSfBase *item)
{
    if (auto *node = static_cast<ProjectNode *>(find(item))) {
        item->setWindow(nullptr);
        node->setWindow(nullptr);
        return;
    }
    std::erase_if(m_closing, [item](const std::unique_ptr<CSfBase> &closing) { return closing.get() == item; });
}

void CProjectTree::clearTaskOfSelectedFile(bool onlyWithoutChildren)
{
    QTreeWidgetItem *node = currentItem();
    auto *head = dynamic_cast<CSfHead *>(itemOf(node));
    if (head && (!onlyWithoutChildren || node->childCount() == 0))
        head->record().task = SfTask{};
}
