/*
 * Gives analysis views their shared behaviour: finding the item through the document, answering
 * commands, receiving play positions and opening the context menu. Pictures end in drawView and
 * prints in printPage, which here draw just the plot background and nothing. Saving, copying,
 * printers and tree selection are left to the host. commandState and runCommand handle the same
 * ids and return false for others, so a new command needs a case in both.
 */
#include "CBaseScrollView.h"

#include "CBaseDoc.h"
#include "CSfPlay.h"
#include "HeadWindowPort.h"
#include "PlayPositionEvent.h"
#include "ValueTable.h"
#include "ViewHost.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ViewLayout.h"
#include "toolkit/PlotMarkers.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

using namespace son_view;

CBaseScrollView::CBaseScrollView(ViewHost &host, orux::Document &document, int contextMenu)
    : View(document), m_host(host), m_contextMenu(contextMenu)
{
    // The role names the palette colour that the automatic filling uses, so the two calls belong
    // together.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

CBaseScrollView::~CBaseScrollView()
{
    // The player is the host's, so this stops it without asking which view started it.
    if (CSfPlay *player = m_host.soundPlayer())
        player->stop();
}

CSfBase *CBaseScrollView::GetItem() const
{
    // The cast gives null for a missing document or one of another type, and a CBaseDoc may hold
    // no item either, so callers have to expect null.
    const auto *doc = dynamic_cast<const CBaseDoc *>(document());
    return doc ? doc->item() : nullptr;
}

QRect CBaseScrollView::plotRect() const { return plotRectIn(rect()); }

QRect CBaseScrollView::plotRectIn(const QRect &area)
{
    // The insets are fixed pixel counts, so an area smaller than they are gives an invalid
    // rectangle.
    return area.adjusted(kPlotLeft, kPlotTop, -kPlotRight, -kPlotBottom);
}

void CBaseScrollView::drawView(QPainter &painter, const QRect &area)
{
    sfPlotBackground(area, painter, plotRectIn(area));
}

void CBaseScrollView::drawPicture(QPainter &painter, QSize size)
{
    // A painter on another device starts with that device's font; setting the view's own keeps the
    // lettering the same.
    painter.setFont(font());
    drawView(painter, QRect(QPoint(0, 0), size));
}

void CBaseScrollView::printPage(QPainter &, QSize, int) {}

ValueTable CBaseScrollView::values() const { return {}; }

void CBaseScrollView::print(QPrinter &printer)
{
    printer.setFromTo(1, 1);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // Only the size is passed on, because outside full-page mode the painter's origin already lies
    // at the corner of the printable area.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    printPage(painter, page.size(), printer.resolution());
    painter.end();
}

void CBaseScrollView::showStatus(const QString &text) const { m_host.setInfoText(text); }

void CBaseScrollView::onActivateView(bool active)
{
    // hostAlive is asked before any other use of the host here.
    if (!active || !m_host.hostAlive())
        return;
    // Comes before the head window is notified, which would otherwise redraw its band from the
    // former region.
    UpdateHeadSelection();
    // The band shows the published region even when the tree's current
    // item stays the same (the other pane of the same window).
    if (HeadWindowPort *head = m_host.headPort())
        head->selectionChanged();
    m_host.selectItem(GetItem());
}

bool CBaseScrollView::commandState(int id, orux::CommandState &state)
{
    switch (id) {
    case son_id::kViewInsertSon:
    case son_id::kViewInsertFft:
    case son_id::kViewInsertWav:
    case son_id::kViewShowInfo: state.enabled = GetItem() != nullptr; return true;
    // Both picture commands leave state.enabled as the caller set it.
    case son_id::kSaveBitmap:
    case son_id::kEditCopy: return true;
    case son_id::kCopyValues:
    case son_id::kExportValues: state.enabled = hasValues(); return true;
    case son_id::kFilePrint:
    case son_id::kFilePrintDirect: state.enabled = printsPage(); return true;
    default: return false;
    }
}

bool CBaseScrollView::runCommand(int id)
{
    switch (id) {
    case son_id::kViewInsertSon: m_host.insertAnalysis(son_id::kInsertSonMessage, GetItem()); return true;
    case son_id::kViewInsertFft: m_host.insertAnalysis(son_id::kInsertFftMessage, GetItem()); return true;
    case son_id::kViewInsertWav: m_host.insertAnalysis(son_id::kInsertWavMessage, GetItem()); return true;
    case son_id::kViewShowInfo: ShowInfo(); return true;
    case son_id::kSaveBitmap:
        // The host supplies the painter and the size, so the saved picture need not have the size
        // of the widget.
        m_host.savePicture(*this, [this](QPainter &painter, QSize size) { drawPicture(painter, size); });
        return true;
    case son_id::kEditCopy: m_host.copyPicture(*this); return true;
    case son_id::kCopyValues: m_host.copyValues(values()); return true;
    case son_id::kExportValues: m_host.exportValues(*this, values()); return true;
    case son_id::kFilePrintDirect:
        // Tested here as well as in commandState, so a command that arrives while disabled prints
        // nothing; it still counts as handled.
        if (printsPage())
            print(m_host.printer());
        return true;
    case son_id::kFilePrint: {
        if (!printsPage())
            return true;
        // The dialog works on the host's printer itself, so accepted settings outlast this call.
        QPrintDialog dialog(&m_host.printer(), this);
        // A view prints exactly one page.
        dialog.setMinMax(1, 1);
        if (dialog.exec() == QDialog::Accepted)
            print(m_host.printer());
        return true;
    }
    default: return false;
    }
}

bool CBaseScrollView::event(QEvent *event)
{
    // from gives null for events of other kinds, which go on to the base class.
    if (const PlayPositionEvent *played = PlayPositionEvent::from(event)) {
        onPlayPosition(played->position());
        return true;
    }
    return View::event(event);
}

void CBaseScrollView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_contextMenu == kNoContextMenu)
        return;
    QMenu *menu = m_host.viewMenu(m_contextMenu);
    if (!menu)
        return;
    // A request from the keyboard has no meaningful mouse point, so the menu opens near the view's
    // top left corner.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? mapToGlobal(QPoint(kKeyboardMenuOffset, kKeyboardMenuOffset))
                          : event->globalPos();
    menu->exec(at);
}

void CBaseScrollView::changeEvent(QEvent *event)
{
    View::changeEvent(event);
    // The plot is painted in palette colours, so a new palette needs a repaint.
    if (event->type() == QEvent::PaletteChange)
        update();
}
