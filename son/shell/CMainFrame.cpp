/*
 * Builds the main window in two stages: the constructor makes the command table, menus, toolbar
 * and status bar, and createBars adds the docked bars, whose pointers stay null until then.
 * Commands find their receivers through commandChain, put together anew at each call from the
 * focus and the active analysis window. refreshState brings title, menu bar and command states
 * into line when a sub-window is activated or the project tree reports a change.
 */
#include "CMainFrame.h"

#include "CHeadDlgBar.h"
#include "CCommandTable.h"
#include "CHelpWindow.h"
#include "COruxSonApp.h"
#include "CProjectBar.h"
#include "CProjectTree.h"
#include "ChildFrame.h"
#include "Document.h"
#include "LockKeyLights.h"
#include "ShellIcons.h"
#include "ShellMenus.h"
#include "View.h"
#include "resources/son/CommandIds.h"
#include "resources/son/CommandTexts.h"
#include "resources/son/ShellHelp.h"
#include "resources/son/ShellTexts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

#include <iterator>
#include <utility>
#include <vector>

namespace {

using namespace son_id;

// The head window sits this many borders inside its bar.
constexpr int kHeadInset = 4;

QString utf8(const char *text) { return QString::fromUtf8(text); }

} // namespace

CMainFrame::CMainFrame(COruxSonApp &app) : m_app(app), m_area(new QMdiArea)
{
    setObjectName(QString::number(kMainFrame));
    setWindowTitle(utf8(son_shell_text::kAppName));
    setWindowIcon(appIcon());
    setCentralWidget(m_area);
    setDockNestingEnabled(true);
    // The table gets a function, not a finished list, so each call sees the focus and active
    // window of that moment. It must exist before the menus and createToolBar, which both use it.
    m_commands = std::make_unique<CCommandTable>(*this, [this] { return commandChain(); });
    m_menus = std::make_unique<ShellMenus>(*this, *m_commands, *m_area,
                                           [this] { return m_app.recentFiles().entries(); });
    createToolBar();
    createStatusBar();
    connect(m_area, &QMdiArea::subWindowActivated, this, [this] { refreshState(); });
    // Moving the focus can change the receivers in commandChain but not the title or the menu bar,
    // so refreshing the commands is enough.
    connect(qApp, &QApplication::focusChanged, this, [this] { m_commands->refresh(); });
}

// m_commands and m_menus are destroyed before the QMainWindow base deletes the child widgets, so a
// signal from a dying child would run refreshState on objects already gone; the disconnects
// prevent that. subWindowList returns a list of its own, so deleting windows in the loop does not
// disturb it.
CMainFrame::~CMainFrame()
{
    // The views point at items of the tree: they go first.
    for (QMdiSubWindow *window : m_area->subWindowList())
        delete window;
    // Closing the window while its members go must not reach them.
    qApp->disconnect(this);
    m_area->disconnect(this);
    if (m_projectBar) {
        m_projectBar->disconnect(this);
        // The listener is a plain callback holding this, not a Qt connection, so disconnect does
        // not remove it; an empty one replaces it.
        m_projectBar->tree().setChangeListener({});
    }
    if (m_headBar)
        m_headBar->disconnect(this);
}

void CMainFrame::createToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QString::number(kMainFrame));
    m_toolBar->setAllowedAreas(Qt::TopToolBarArea);
    m_toolBar->setFloatable(false);
    const QList<QIcon> images = toolbarImages();
    // Buttons and images are paired by position: image 0 goes to kFilePrint, 1 to kAppAbout, 2 to
    // kContextHelp. If the image list is shorter, value() gives an empty icon.
    const int buttons[] = {kFilePrint, kAppAbout, kContextHelp};
    for (int k = 0; k < int(std::size(buttons)); ++k) {
        QAction *button = m_commands->action(buttons[k]);
        button->setIcon(images.value(k));
        button->setIconVisibleInMenu(false);
        m_toolBar->addAction(button);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

// The prompt pane shows "Ready" until a menu item or button is pointed at;
// the indicator panes are fixed to the width of their texts and shown grey
// while their lock key is off or its state unknown.
void CMainFrame::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->addWidget(new QLabel(utf8(son_command_text::kIdlePrompt)), 1);
    constexpr LockKey kKeys[] = {LockKey::Caps, LockKey::Num, LockKey::Scroll};
    static_assert(std::size(kKeys) == std::size(son_shell_text::kIndicators));
    std::vector<std::pair<LockKey, QLabel *>> panes;
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
        auto *pane = new QLabel(utf8(son_shell_text::kIndicators[k]));
        pane->setEnabled(lockKeyLit(kKeys[k]).value_or(false));
        pane->setFixedWidth(pane->sizeHint().width() + pane->fontMetrics().averageCharWidth());
        pane->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(pane);
        panes.emplace_back(kKeys[k], pane);
    }
    // The lights tell no one when they change; look again now and then.
    auto *refresh = new QTimer(bar);
    // The lambda copies the list because the local one ends with this method. Labels and timer are
    // children of the bar, so they live and go with it.
    connect(refresh, &QTimer::timeout, bar, [panes] {
        for (const auto &[key, pane] : panes)
            pane->setEnabled(lockKeyLit(key).value_or(false));
    });
    refresh->start(son_shell_text::kIndicatorRefreshMs);
}

// On false the project bar is already docked, while the head bar exists without being docked;
// COruxSonApp then ends the start-up.
bool CMainFrame::createBars(const HeadWindowFactory &makeHead)
{
    m_projectBar = new CProjectBar(m_app, this);
    addDockWidget(Qt::RightDockWidgetArea, m_projectBar);
    m_projectBar->tree().setChangeListener([this] { refreshState(); });

    m_headBar = new CHeadDlgBar(this);
    m_headPort = makeHead(m_app, m_headBar);
    if (!m_headPort || !m_headPort->headWindow())
        return false;
    m_headBar->setClient(m_headPort->headWindow(), kHeadInset);
    addDockWidget(Qt::TopDockWidgetArea, m_headBar);

    // The bars must be in the layout before they can be sized. Each call sets one direction: the
    // project bar's width, then the head bar's height.
    resizeDocks({m_projectBar}, {m_projectBar->defaultSize().width()}, Qt::Horizontal);
    resizeDocks({m_headBar}, {m_headBar->defaultSize().height()}, Qt::Vertical);
    for (CBaseDlgBar *bar : {static_cast<CBaseDlgBar *>(m_projectBar), static_cast<CBaseDlgBar *>(m_headBar)})
        connect(bar, &QDockWidget::visibilityChanged, this, [this] { m_commands->refresh(); });
    refreshState();
    return true;
}

void CMainFrame::setInfoText(const QString &text)
{
    if (m_projectBar)
        m_projectBar->setInfoText(text);
}

void CMainFrame::showProgressNow(const QString &text)
{
    if (m_projectBar)
        m_projectBar->showProgressNow(text);
}

QString CMainFrame::infoText() const { return m_projectBar ? m_projectBar->infoText() : QString(); }

void CMainFrame::repaintHead()
{
    if (m_headPort)
        m_headPort->selectionChanged();
}

int CMainFrame::sendInsertMessage(int message, CSfBase *item)
{
    if (!m_projectBar)
        return 0;
    CProjectTree &tree = m_projectBar->tree();
    switch (message) {
    case kInsertSonMessage: tree.insertSonagram(item); break;
    case kInsertFftMessage: tree.insertSpectrum(item); break;
    case kInsertWavMessage: tree.insertWaveform(item); break;
    default: break;
    }
    return 0;
}

QMenu *CMainFrame::viewMenu(int index) const { return m_menus->viewMenu(index); }

QMenu *CMainFrame::headMenu() const { return m_menus->headMenu(); }

// currentSubWindow still names the window when the program loses activation, where activeSubWindow
// would give null. The cast also gives null for a sub-window that is no ChildFrame.
orux::ChildFrame *CMainFrame::activeFrame() const
{
    return dynamic_cast<orux::ChildFrame *>(m_area->currentSubWindow());
}

void CMainFrame::showHelp(const QString &anchor)
{
    if (!m_help)
        m_help = new CHelpWindow(this);
    m_help->showAt(anchor);
}

void CMainFrame::refreshState()
{
    QString title = utf8(son_shell_text::kAppName);
    if (const orux::ChildFrame *frame = activeFrame())
        title += utf8(son_shell_text::kTitleSeparator) + frame->document()->title();
    setWindowTitle(title);
    m_menus->showMenuBarFor(!m_area->subWindowList().isEmpty());
    m_commands->refresh();
}

// The order is the priority: head window, view, document, child frame, this frame, application.
// With no analysis window open and the focus outside the head window, only the last two remain.
std::vector<orux::CommandTarget *> CMainFrame::commandChain()
{
    std::vector<orux::CommandTarget *> chain;
    // The head window takes the commands it knows while it has the focus,
    // before the active analysis window.
    if (m_headPort && m_headPort->headWindow()->hasFocus())
        chain.push_back(dynamic_cast<orux::CommandTarget *>(m_headPort->headWindow()));
    if (orux::ChildFrame *frame = activeFrame()) {
        chain.push_back(dynamic_cast<orux::CommandTarget *>(frame->activeView()));
        chain.push_back(dynamic_cast<orux::CommandTarget *>(frame->document()));
        chain.push_back(dynamic_cast<orux::CommandTarget *>(frame));
    }
    chain.push_back(this);
    chain.push_back(&m_app);
    // The casts above give null for objects that are no CommandTarget; these are taken out so that
    // callers need not test the entries.
    std::erase(chain, nullptr);
    return chain;
}

QWidget *CMainFrame::barOf(int id) const
{
    switch (id) {
    case kViewToolbar: return m_toolBar;
    case kViewStatusBar: return statusBar();
    case kViewHead: return m_headBar;
    case kViewProject: return m_projectBar;
    default: return nullptr;
    }
}

bool CMainFrame::commandState(int id, orux::CommandState &state)
{
    switch (id) {
    case kViewToolbar:
    case kViewStatusBar:
    case kViewHead:
    case kViewProject: {
        const QWidget *bar = barOf(id);
        state.enabled = bar != nullptr;
        state.checkable = true;
        // isHidden asks about the bar itself, so it still counts as shown while the main window is
        // not visible. runCommand toggles on the same test, which keeps check mark and action in
        // step.
        state.checked = bar && !bar->isHidden();
        return true;
    }
    case kWindowCascade:
    case kWindowTile:
    case kWindowArrange: state.enabled = !m_area->subWindowList().isEmpty(); return true;
    case kNextPane:
    case kPrevPane: state.enabled = activeFrame() && activeFrame()->isSplit(); return true;
    case kHelpFinder:
    case kDefaultHelp:
    case kHelp:
    case kContextHelp: return true;
    default: return false;
    }
}

bool CMainFrame::runCommand(int id)
{
    switch (id) {
    case kViewToolbar:
    case kViewStatusBar:
    case kViewHead:
    case kViewProject:
        if (QWidget *bar = barOf(id))
            bar->setVisible(bar->isHidden());
        return true;
    case kWindowCascade: m_area->cascadeSubWindows(); return true;
    case kWindowTile: m_area->tileSubWindows(); return true;
    case kWindowArrange: arrangeIcons(); return true;
    case kNextPane:
    case kPrevPane:
        if (orux::ChildFrame *frame = activeFrame())
            frame->activateNextPane(id == kNextPane);
        return true;
    case kHelpFinder:
    case kDefaultHelp: showHelp(); return true;
    case kHelp: showHelp(contextHelpAnchor()); return true;
    case kContextHelp: QWhatsThis::enterWhatsThisMode(); return true;
    default: return false;
    }
}

// F1 opens the page at the part about what has the focus.
QString CMainFrame::contextHelpAnchor() const
{
    // Without a focus widget, or for a bar not yet made, the test is false. If no area matches,
    // the empty anchor opens the page at its top.
    const QWidget *focus = QApplication::focusWidget();
    const auto inside = [focus](const QWidget *area) { return area && focus && area->isAncestorOf(focus); };
    if (inside(m_projectBar))
        return utf8(son_shell_help::kProjectAnchor);
    if (inside(m_headBar))
        return utf8(son_shell_help::kHeadAnchor);
    if (inside(m_area))
        return utf8(son_shell_help::kWindowsAnchor);
    return {};
}

// Minimised windows line up along the bottom of the area, left to right.
void CMainFrame::arrangeIcons()
{
    int x = 0;
    const int bottom = m_area->viewport()->height();
    for (QMdiSubWindow *window : m_area->subWindowList()) {
        if (!window->isMinimized())
            continue;
        // The lower edges meet the bottom: in a viewport 600 high, a window 30 high goes to y 570.
        // With widths of 160, three windows stand at x 0, 160 and 320.
        window->move(x, bottom - window->height());
        x += window->width();
    }
}
