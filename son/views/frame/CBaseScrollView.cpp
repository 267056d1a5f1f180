#include "CBaseScrollView.h"

#include "CBaseDoc.h"
#include "CMainFrame.h"
#include "COruxSonApp.h"
#include "CProjectTree.h"
#include "CSfPlay.h"
#include "WindowPicture.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ViewLayout.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

using namespace son_view;

CBaseScrollView::CBaseScrollView(COruxSonApp &app, orux::Document &document, int contextMenu)
    : View(document), m_app(app), m_contextMenu(contextMenu)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

CBaseScrollView::~CBaseScrollView()
{
    // The player posts to this view until it stops; it must not outlive it.
    if (m_receivesPlayPositions && COruxSonApp::instance())
        m_app.player().stop();
}

CSfBase *CBaseScrollView::GetItem() const
{
    const auto *doc = dynamic_cast<const CBaseDoc *>(document());
    return doc ? doc->item() : nullptr;
}

QRect CBaseScrollView::plotRect() const
{
    return rect().adjusted(kPlotLeft, kPlotTop, -kPlotRight, -kPlotBottom);
}

void CBaseScrollView::printPage(QPainter &, QSize, int) {}

void CBaseScrollView::print(QPrinter &printer)
{
    printer.setFromTo(1, 1);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    printPage(painter, page.size(), printer.resolution());
    painter.end();
}

void CBaseScrollView::showStatus(const QString &text) const
{
    if (CMainFrame *frame = m_app.mainFrame())
        frame->setInfoText(text);
}

void CBaseScrollView::onActivateView(bool active)
{
    // While the main window closes, the windows left activate one another
    // after the tree has gone.
    if (!active || !m_app.mainFrame())
        return;
    UpdateHeadSelection();
    m_app.tree().selectItem(GetItem());
}

bool CBaseScrollView::commandState(int id, orux::CommandState &state)
{
    switch (id) {
    case son_id::kViewInsertSon:
    case son_id::kViewInsertFft:
    case son_id::kViewInsertWav:
    case son_id::kViewShowInfo: state.enabled = GetItem() != nullptr; return true;
    case son_id::kSaveBitmap:
    case son_id::kEditCopy:
    case son_id::kFilePrint:
    case son_id::kFilePrintDirect: return true;
    default: return false;
    }
}

bool CBaseScrollView::runCommand(int id)
{
    CMainFrame *frame = m_app.mainFrame();
    switch (id) {
    case son_id::kViewInsertSon: frame->sendInsertMessage(son_id::kInsertSonMessage, GetItem()); return true;
    case son_id::kViewInsertFft: frame->sendInsertMessage(son_id::kInsertFftMessage, GetItem()); return true;
    case son_id::kViewInsertWav: frame->sendInsertMessage(son_id::kInsertWavMessage, GetItem()); return true;
    case son_id::kViewShowInfo: ShowInfo(); return true;
    case son_id::kSaveBitmap: savePicture(*this, {}, m_app.bitmapChooser()); return true;
    case son_id::kEditCopy: copyPicture(*this); return true;
    case son_id::kFilePrintDirect: print(m_app.printer()); return true;
    case son_id::kFilePrint: {
        QPrintDialog dialog(&m_app.printer(), this);
        // A view prints exactly one page.
        dialog.setMinMax(1, 1);
        if (dialog.exec() == QDialog::Accepted)
            print(m_app.printer());
        return true;
    }
    default: return false;
    }
}

void CBaseScrollView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_contextMenu == kNoContextMenu)
        return;
    QMenu *menu = m_app.mainFrame()->viewMenu(m_contextMenu);
    if (!menu)
        return;
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? mapToGlobal(QPoint(kKeyboardMenuOffset, kKeyboardMenuOffset))
                          : event->globalPos();
    menu->exec(at);
}

void CBaseScrollView::changeEvent(QEvent *event)
{
    View::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        update();
}
