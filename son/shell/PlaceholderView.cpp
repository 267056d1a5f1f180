/*
 * Shows the label of an analysis item and connects its window with the head, the tree and the main
 * frame. Painting, activation and commands each fetch the item through GetItem, so a view without
 * one stays blank and has its insert commands disabled.
 */
#include "PlaceholderView.h"

#include "CMainFrame.h"
#include "COruxSonApp.h"
#include "CProjectTree.h"
#include "CSfAnalysisItem.h"
#include "CSfHead.h"
#include "PlaceholderDoc.h"
#include "WindowPicture.h"
#include "resources/son/CommandIds.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace {
// A menu asked for by the keyboard opens this far inside the view.
constexpr int kKeyboardMenuOffset = 5;
} // namespace

PlaceholderView::PlaceholderView(COruxSonApp &app, orux::Document &document, int contextMenu, bool publishesHead)
    : View(document), m_app(app), m_contextMenu(contextMenu), m_publishesHead(publishesHead)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

CSfBase *PlaceholderView::GetItem() const
{
    // A document of another class gives null here and is treated like one without an item.
    const auto *document = dynamic_cast<const PlaceholderDoc *>(this->document());
    return document ? document->item() : nullptr;
}

void PlaceholderView::UpdateHeadSelection()
{
    auto *item = dynamic_cast<CSfAnalysisItem *>(GetItem());
    CSfHead *head = item ? item->GetHead() : nullptr;
    if (!m_publishesHead || !head)
        return;
    // A reference into the head's own record: the start and end written here are the ones
    // PlaceholderHead::runTask offers when that file is current.
    SfTask &task = head->record().task;
    task.start = std::int32_t(item->span().start);
    task.end = std::int32_t(item->span().end);
    task.channel = std::int32_t(item->span().channel);
}

void PlaceholderView::onActivateView(bool active)
{
    if (!active)
        return;
    // The region goes to the head before the selection changes, so whatever selectItem sets off
    // already finds the new values.
    UpdateHeadSelection();
    m_app.tree().selectItem(GetItem());
}

bool PlaceholderView::commandState(int id, orux::CommandState &state)
{
    switch (id) {
    case son_id::kViewInsertSon:
    case son_id::kViewInsertFft:
    // True means that the view knows the command, even while it is disabled for want of an item.
    case son_id::kViewInsertWav: state.enabled = GetItem() != nullptr; return true;
    case son_id::kSaveBitmap:
    // The picture commands need no item, and state stays as the caller set it.
    case son_id::kEditCopy: return true;
    default: return false;
    }
}

bool PlaceholderView::runCommand(int id)
{
    CMainFrame *frame = m_app.mainFrame();
    switch (id) {
    case son_id::kViewInsertSon: frame->sendInsertMessage(son_id::kInsertSonMessage, GetItem()); return true;
    case son_id::kViewInsertFft: frame->sendInsertMessage(son_id::kInsertFftMessage, GetItem()); return true;
    case son_id::kViewInsertWav: frame->sendInsertMessage(son_id::kInsertWavMessage, GetItem()); return true;
    case son_id::kSaveBitmap: savePicture(*this, {}, m_app.bitmapChooser()); return true;
    case son_id::kEditCopy: copyPicture(*this); return true;
    default: return false;
    }
}

void PlaceholderView::paintEvent(QPaintEvent *)
{
    if (const CSfBase *item = GetItem()) {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, item->label());
    }
}

void PlaceholderView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = m_app.mainFrame()->viewMenu(m_contextMenu);
    if (!menu)
        return;
    // A menu opened by key belongs to the view and not to the mouse pointer, so it appears 5
    // pixels right of and below the view's top left corner. Both branches give global coordinates,
    // which QMenu::exec expects.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? mapToGlobal(QPoint(kKeyboardMenuOffset, kKeyboardMenuOffset))
                          : event->globalPos();
    menu->exec(at);
}
