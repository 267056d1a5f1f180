/*
 * Sets up the program's window: the form becomes the central widget, the menus are added, and only
 * then is the size fixed. Exit closes the window and About runs the about box; both entries come
 * from one helper that uses the command number as object name.
 */
#include "sigtone/CMainFrame.h"

#include "resources/sigtone/SigtoneIds.h"
#include "resources/sigtone/SigtoneTexts.h"
#include "sigtone/CAboutDlg.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace sigtone {

namespace {

QAction *commandOf(QMenu &menu, const char *text, int command)
{
    QAction *action = menu.addAction(QString::fromUtf8(text));
    action->setObjectName(QString::number(command));
    return action;
}

} // namespace

// CustomizeWindowHint turns off the default title bar hints, so only those listed here apply.
CMainFrame::CMainFrame(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      m_form(new CSigtoneFormView)
{
    setObjectName(QString::number(sigtone_id::kMainFrame));
    setWindowTitle(QString::fromUtf8(sigtone_text::kWindowTitle));
    setWindowIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    m_form->setObjectName(QString::number(sigtone_id::kFormDialog));
    setCentralWidget(m_form);
    buildMenus();
    // Must come last: the size hint counts the form and the menu bar, both in place by now.
    setFixedSize(sizeHint());
}

void CMainFrame::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QString::fromUtf8(sigtone_text::kFileMenu));
    connect(commandOf(*file, sigtone_text::kExit, sigtone_id::kAppExit), &QAction::triggered, this,
            &QWidget::close);
    QMenu *help = menuBar()->addMenu(QString::fromUtf8(sigtone_text::kHelpMenu));
    connect(commandOf(*help, sigtone_text::kAbout, sigtone_id::kAppAbout), &QAction::triggered, this, [this] {
        CAboutDlg about(this);
        about.exec();
    });
}

} // namespace sigtone
