// The main window: a multiple-document frame titled "OruxSon" (with the
// active analysis window's name added), with toolbar, status bar, the
// project bar and the head bar. It routes commands from the active view to
// the application, switches menu bars 128 and 129, and answers the analysis
// views' insert messages. UI thread only.
#pragma once

#include "CommandTarget.h"
#include "HeadWindowPort.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class CBaseDlgBar;
class CHeadDlgBar;
class CCommandTable;
class CHelpWindow;
class COruxSonApp;
class CProjectBar;
class CSfBase;
class QMdiArea;
class QMenu;
class QToolBar;
class ShellMenus;

namespace orux {
class ChildFrame;
}

class CMainFrame : public QMainWindow, public orux::CommandTarget {
public:
    // Builds the frame with its toolbar (top only), status bar and menus;
    // the bars come with createBars.
    explicit CMainFrame(COruxSonApp &app);
    // Closes the analysis windows before anything they show goes.
    ~CMainFrame() override;

    // The project bar (docked right; left or right) and the head bar with
    // the window makeHead builds (docked top; top or bottom). False when
    // either cannot be made.
    bool createBars(const HeadWindowFactory &makeHead);

    QMdiArea &mdiArea() const { return *m_area; }
    CProjectBar *projectBar() const { return m_projectBar; }
    CHeadDlgBar *headBar() const { return m_headBar; }
    // The head window's port; null before createBars.
    HeadWindowPort *headPort() const { return m_headPort; }
    QToolBar *toolBar() const { return m_toolBar; }
    CCommandTable &commands() const { return *m_commands; }
    ShellMenus &menus() const { return *m_menus; }

    // The project bar's information text; see CProjectBar.
    void setInfoText(const QString &text);
    void showProgressNow(const QString &text);
    QString infoText() const;
    // Repaints the head window.
    void repaintHead();

    // The analysis views' messages 1025 (sonagram), 1026 (spectrum) and 1027
    // (waveform): inserts an analysis of item into the project tree. Always 0.
    int sendInsertMessage(int message, CSfBase *item);

    // Pop-up index of the views' context menu 102, and the head menu 142.
    QMenu *viewMenu(int index) const;
    QMenu *headMenu() const;

    // The analysis window the commands go to: the active one, or the last
    // active while another window of the program has the focus; null when
    // none is open.
    orux::ChildFrame *activeFrame() const;

    // Shows the help page at the section anchor (empty: its top).
    void showHelp(const QString &anchor = {});

    // Updates the title, the menu bar and every command's state.
    void refreshState();

    bool commandState(int id, orux::CommandState &state) override;
    bool runCommand(int id) override;

private:
    void createToolBar();
    void createStatusBar();
    std::vector<orux::CommandTarget *> commandChain();
    QString contextHelpAnchor() const;
    void arrangeIcons();
    QWidget *barOf(int id) const;

    COruxSonApp &m_app;
    QMdiArea *m_area;
    std::unique_ptr<CCommandTable> m_commands;
    std::unique_ptr<ShellMenus> m_menus;
    QToolBar *m_toolBar = nullptr;
    CProjectBar *m_projectBar = nullptr;
    CHeadDlgBar *m_headBar = nullptr;
    HeadWindowPort *m_headPort = nullptr;
    CHelpWindow *m_help = nullptr;
};
