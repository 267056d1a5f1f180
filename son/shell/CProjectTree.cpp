/*
 * Turns a change of the current node into an activation: selectionMoved passes the item to
 * activate, which sets the current sound file, repaints the head, brings the item's window forward
 * and last of all tells the change listener. Windows enter the same path through followWindow,
 * whose flag m_followingWindow leaves out the step that moves windows and focus. Keys pass treeKey
 * first and reach Qt's own handling only when it returns false. m_clicked carries a mouse press
 * over to the next time the tree gains the focus.
 */
#include "CProjectTree.h"

#include "CMainFrame.h"
#include "COruxSonApp.h"
#include "CSfHead.h"
#include "SfViewFrames.h"
#include "CSfPlay.h"
#include "ChildFrame.h"
#include "Document.h"
#include "ProjectNode.h"
#include "ShellIcons.h"
#include "View.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ShellImages.h"

#include <QKeyEvent>
#include <QMdiArea>

#include <utility>

CProjectTree::CProjectTree(COruxSonApp &app, QWidget *parent) : QTreeWidget(parent), m_app(app), m_images(treeImages())
{
    setObjectName(QString::number(son_id::kProjectTree));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize({son_shell_image::kImageWidth, son_shell_image::kImageHeight});
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) { selectionMoved(current); });
}

CProjectTree::~CProjectTree()
{
    // Dropped first, so that notifyChanged calls nobody while the nodes go.
    m_changed = {};
    // Nodes free their items; nothing may be activated on the way.
    blockSignals(true);
    // Left to the base destructor, the nodes would go after this class's members, m_closing among
    // them, had been destroyed.
    clear();
    m_closing.clear();
}

QTreeWidgetItem *CProjectTree::find(const CSfBase *item) const
{
    if (!item)
        return nullptr;
    for (QTreeWidgetItemIterator it(const_cast<CProjectTree *>(this)); *it; ++it) {
        if (itemOf(*it) == item)
            return *it;
    }
    return nullptr;
}

CSfBase *CProjectTree::itemOf(const QTreeWidgetItem *node)
{
    const auto *project = node && node->type() == ProjectNode::kNodeType ? static_cast<const ProjectNode *>(node)
                                                                          : nullptr;
    return project ? project->item() : nullptr;
}

void CProjectTree::showLabel(const CSfBase *item)
{
    if (QTreeWidgetItem *node = find(item)) {
        node->setText(0, item->label());
        // The main window's title names the active window's item.
        notifyChanged();
    }
}

void CProjectTree::activate(CSfBase *item)
{
    if (!item)
        return;
    // Set before the repaint and the notification, since a listener may read currentHead().
    m_currentHead = item->GetHead();
    repaintHead();
    // A window that asked the tree to follow it keeps its place and the
    // keyboard; only the tree's own selection brings a window forward.
    if (!m_followingWindow)
        bringForward(item);
    notifyChanged();
}

void CProjectTree::bringForward(CSfBase *item)
{
    // The unchecked cast holds because find returns only nodes that itemOf accepted, which are
    // ProjectNodes; null stays null.
    const auto *node = static_cast<const ProjectNode *>(find(item));
    auto *view = node ? dynamic_cast<orux::View *>(node->window()) : nullptr;
    orux::ChildFrame *frame = orux::ChildFrame::frameOf(view);
    if (frame && m_app.mainFrame()) {
        if (frame->isMinimized())
            frame->showNormal();
        m_app.mainFrame()->mdiArea().setActiveSubWindow(frame);
        frame->raise();
        frame->setActiveView(view);
        frame->document()->updateAllViews();
    }
    // Last, because activating a subwindow can take the focus away from the tree; also reached
    // when the item has no window.
    setFocus(Qt::OtherFocusReason);
}

void CProjectTree::selectItem(CSfBase *item)
{
    if (QTreeWidgetItem *node = find(item))
        setCurrentItem(node);
}

void CProjectTree::followWindow(CSfBase *item)
{
    const bool following = std::exchange(m_followingWindow, true);
    // setCurrentItem emits its signal before it returns, so activate runs while the flag is set;
    // when the node is current already, no signal comes and nothing is activated.
    selectItem(item);
    m_followingWindow = following;
}

void CProjectTree::selectionMoved(QTreeWidgetItem *current)
{
    if (CSfBase *item = itemOf(current)) {
        current->setSelected(true);
        activate(item);
    }
}

// A click on a node only marks itself; the next time the tree gains the
// focus it activates the selected node, so clicking back into the tree from
// an analysis window brings the selected node's window to the front.
void CProjectTree::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    // Set after the base handler, which may activate another node and so refocus the tree; set
    // earlier, the flag could be used up there and the node activated twice.
    m_clicked = true;
}

void CProjectTree::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    if (!m_clicked)
        return;
    // Cleared before activate, whose setFocus can lead back into this handler.
    m_clicked = false;
    activate(itemOf(currentItem()));
}

void CProjectTree::keyPressEvent(QKeyEvent *event)
{
    if (treeKey(event))
        return;
    QTreeWidget::keyPressEvent(event);
}

// The tree's own keys, checked before the normal handling. True when the
// key was consumed.
bool CProjectTree::treeKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        deleteSelected();
        return true;
    }
    if (!m_currentHead)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
        if (HeadWindowPort *head = m_app.mainFrame()->headPort()) {
            const SfRecord &record = m_currentHead->record();
            m_app.player().play(record, 0, record.len, head->headWindow(), nullptr, false);
        }
        return true;
    case Qt::Key_Escape:
    case Qt::Key_F7: m_app.player().stop(); return true;
    case Qt::Key_0:
        // The main row's 0 goes on to Qt's handling; only the keypad's stops the player.
        if (!event->modifiers().testFlag(Qt::KeypadModifier))
            return false;
        m_app.player().stop();
        return true;
    case Qt::Key_A:
        if (modifiers == Qt::ControlModifier) {
            SfTask &task = m_currentHead->record().task;
            task.start = 0;
            task.end = std::int32_t(sfViewFrames(m_currentHead->record()));
            // Activating again repaints the head and updates the views of the node's open window
            // with the new region.
            activate(itemOf(currentItem()));
        }
        return false;
    default: return false;
    }
}

void CProjectTree::repaintHead()
{
    if (CMainFrame *frame = m_app.mainFrame())
        frame->repaintHead();
}

void CProjectTree::notifyChanged()
{
    if (m_changed)
        m_changed();
}
