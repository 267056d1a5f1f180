/*
 * Sets up the main window around the view and turns the command tables into actions that call the
 * view, the printing methods, the mixer or the about box. Each action is a child of the frame
 * named by its number, and command() finds it by that name, so addCommand() must have run for a
 * command before a menu, the toolbar or updateCommands() asks for it. The constructor therefore
 * builds the menus before the bars and sets the command states last. Afterwards the view's state
 * listener calls updateCommands(), which reads the engine anew. Printing goes through one shared
 * printer and draws the view's static frame.
 */
#include "osc/CSDKMainFrame.h"

#include "osc/COruxOscView.h"
#include "osc/OscFramePlace.h"
#include "osc/OscIcons.h"
#include "osc/OscMixer.h"
#include "resources/osc/OscIds.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace text = osc_text;

namespace {

QString fromUtf8(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

CSDKMainFrame::CSDKMainFrame(std::unique_ptr<COruxOscDoc> document, QWidget *parent)
    : QMainWindow(parent), m_document(std::move(document)), m_view(new COruxOscView)
{
    setObjectName(QString::number(osc_id::kMainResource));
    setWindowIcon(osc::oscIcon(osc::OscIcon::Program));
    setMinimumSize(osc_look::kMinWidth, osc_look::kMinHeight);
    osc::restoreFramePlace(*this);
    // The view was made without a parent; from here on it is a child of the frame.
    setCentralWidget(m_view);
    // Focus given to the frame goes on to the view, which handles the keys.
    setFocusProxy(m_view);
    m_view->setFocus();
    buildMenus();
    buildToolBar();
    buildStatusBar();
    // Connected only now because updateCommands() uses the found actions without a null check; the
    // call that follows sets the first state.
    m_view->setStateListener([this] { updateCommands(); });
    updateCommands();
}

// The listener goes first, so that nothing the view does while it is destroyed reaches
// updateCommands(). Deleting the view also takes it out of the frame's children, so Qt does not
// delete it a second time.
CSDKMainFrame::~CSDKMainFrame()
{
    // The view asks about an unsaved recording while the frame still stands.
    m_view->setStateListener({});
    delete m_view;
}

void CSDKMainFrame::closeEvent(QCloseEvent *event)
{
    // Capture stops before the question, so the recording no longer grows while the user decides.
    // If the question is dismissed, the window stays open with capture stopped.
    m_view->stop();
    if (!m_view->offerRecording()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CSDKMainFrame::hideEvent(QHideEvent *event)
{
    // A window is hidden when it closes, and Qt also sends this event when the window is
    // minimized, so the place is saved then too. The constructor restores it.
    osc::saveFramePlace(*this);
    QMainWindow::hideEvent(event);
}

QAction *CSDKMainFrame::addCommand(const text::Command &c)
{
    QString menuText = fromUtf8(c.menuText);
    // Keeps the part before the tab, so "Save\tCtrl+S" becomes "Save"; Qt shows the key from the
    // action's own shortcut.
    auto *action = new QAction(menuText.section(QLatin1Char('\t'), 0, 0), this);
    action->setObjectName(QString::number(c.id));
    if (*c.key) {
        action->setShortcut(QKeySequence(fromUtf8(c.key)));
        action->setShortcutContext(Qt::WindowShortcut);
    }
    if (*c.prompt) {
        // The prompt holds two texts split at the line break: the first goes to the status bar,
        // the rest to the tool tip. Without a line break the tool tip is empty and Qt shows the
        // action's text instead.
        const QString prompt = fromUtf8(c.prompt);
        action->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
        action->setToolTip(prompt.section(QLatin1Char('\n'), 1));
    }
    // Adding the action to the frame itself keeps its shortcut working when no menu holds it, as
    // with Rewind and Mixer, or when the toolbar is hidden.
    addAction(action);
    return action;
}

// Null for a number without an action. Only direct children are searched, so the toolbar's own
// toggle, a child of the bar, is not found here.
QAction *CSDKMainFrame::command(int id) const
{
    return findChild<QAction *>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void CSDKMainFrame::buildMenus()
{
    QMenu *file = menuBar()->addMenu(fromUtf8(text::kFileMenu));
    // The view is the connection's context, so Qt drops the connection when the destructor deletes
    // the view.
    connect(addCommand(text::kSaveCommand), &QAction::triggered, m_view, [this] { m_view->save(); });
    connect(addCommand(text::kPrintCommand), &QAction::triggered, this, &CSDKMainFrame::print);
    connect(addCommand(text::kPreviewCommand), &QAction::triggered, this, &CSDKMainFrame::printPreview);
    connect(addCommand(text::kPrintSetupCommand), &QAction::triggered, this, &CSDKMainFrame::printSetup);
    file->addActions({command(text::kSaveCommand.id), command(text::kPrintCommand.id),
                      command(text::kPreviewCommand.id), command(text::kPrintSetupCommand.id)});
    file->addSeparator();
    file->addAction(addCommand(text::kExitCommand));
    connect(command(text::kExitCommand.id), &QAction::triggered, this, &QWidget::close);

    // The toolbar's and status bar's toggles are added once the bars exist.
    menuBar()->addMenu(fromUtf8(text::kViewMenu))->setObjectName(fromUtf8(text::kViewMenu));

    QMenu *play = menuBar()->addMenu(fromUtf8(text::kPlayMenu));
    connect(addCommand(text::kStartCommand), &QAction::triggered, m_view, [this] { m_view->startMonitoring(); });
    connect(addCommand(text::kStopCommand), &QAction::triggered, m_view, [this] { m_view->stop(); });
    connect(addCommand(text::kRecordCommand), &QAction::triggered, m_view, [this] { m_view->startRecording(); });
    play->addActions({command(text::kStartCommand.id), command(text::kStopCommand.id),
                      command(text::kRecordCommand.id)});
    connect(addCommand(text::kRewindCommand), &QAction::triggered, m_view, [this] { m_view->rewind(); });
    connect(addCommand(text::kMixerCommand), &QAction::triggered, this, [] { osc::startMixer(); });
    // A click on Start flips its mark before the command runs. startMonitoring() tells the
    // listener even when the start fails, so updateCommands() sets the mark back to the engine's
    // state.
    for (int id : {text::kStartCommand.id, text::kRecordCommand.id})
        command(id)->setCheckable(true);

    QMenu *options = menuBar()->addMenu(fromUtf8(text::kOptionsMenu));
    options->addAction(addCommand(text::kParameterCommand));
    connect(command(text::kParameterCommand.id), &QAction::triggered, m_view, [this] { m_view->editParameters(); });

    QMenu *help = menuBar()->addMenu(fromUtf8(text::kHelpMenu));
    help->addAction(addCommand(text::kAboutCommand));
    connect(command(text::kAboutCommand.id), &QAction::triggered, this, &CSDKMainFrame::about);
}

void CSDKMainFrame::buildToolBar()
{
    QToolBar *bar = addToolBar(QString::number(osc_id::kMainResource));
    bar->setObjectName(QString::number(osc_id::kMainResource));
    bar->setIconSize(QSize(osc_look::kIconSize, osc_look::kIconSize));
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    // The number 0 marks a separator, so no command in this table may use it.
    const std::pair<int, osc::OscIcon> tools[] = {
        {text::kPrintCommand.id, osc::OscIcon::Print}, {0, {}},
        {text::kRewindCommand.id, osc::OscIcon::Rewind}, {text::kStartCommand.id, osc::OscIcon::Start},
        {text::kStopCommand.id, osc::OscIcon::Stop},     {text::kRecordCommand.id, osc::OscIcon::Record},
        {text::kMixerCommand.id, osc::OscIcon::Mixer},   {0, {}},
        {text::kAboutCommand.id, osc::OscIcon::About}};
    for (const auto &[id, icon] : tools) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        // The action is shared with the menus, so the icon belongs to the menu entry as well.
        command(id)->setIcon(osc::oscIcon(icon));
        bar->addAction(command(id));
    }
    // Qt keeps this action's mark in step with the bar's visibility, so it needs no connection.
    QAction *toggle = bar->toggleViewAction();
    toggle->setText(fromUtf8(text::kToolbarCommand.menuText));
    toggle->setObjectName(QString::number(text::kToolbarCommand.id));
    // Finds the menu by the object name buildMenus() gave it; without that earlier call the
    // pointer would be null.
    menuBar()->findChild<QMenu *>(fromUtf8(text::kViewMenu))->addAction(toggle);
}

void CSDKMainFrame::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    // Qt tells no lock states: the panes stand dimmed, as with the locks off.
    for (const char *name : text::kIndicators) {
        auto *pane = new QLabel(fromUtf8(name));
        pane->setEnabled(false);
        bar->addPermanentWidget(pane);
    }
    auto *toggle = new QAction(fromUtf8(text::kStatusBarCommand.menuText), this);
    toggle->setObjectName(QString::number(text::kStatusBarCommand.id));
    toggle->setCheckable(true);
    // Marked before the signal is connected, so the first mark does not call setVisible().
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, bar, &QWidget::setVisible);
    menuBar()->findChild<QMenu *>(fromUtf8(text::kViewMenu))->addAction(toggle);
}

// While recording, Start is disabled and unmarked although the engine runs, and Rewind and
// Parameter are disabled; Record carries the mark. While monitoring, only Start is marked.
// setChecked() does not emit triggered(), so setting the marks starts no command.
void CSDKMainFrame::updateCommands()
{
    const osc::CaptureEngine &engine = m_view->engine();
    const bool recording = engine.isRecording();
    QAction *start = command(text::kStartCommand.id);
    start->setEnabled(!recording);
    start->setChecked(!recording && engine.isRunning());
    command(text::kRecordCommand.id)->setChecked(recording);
    command(text::kRewindCommand.id)->setEnabled(!recording);
    command(text::kParameterCommand.id)->setEnabled(!recording);
    command(text::kMixerCommand.id)->setEnabled(engine.working().mixer);
}

void CSDKMainFrame::paintPages(QPrinter *printer)
{
    const QImage frame = m_view->staticFrame();
    QPainter dc(printer);
    const QRect page = dc.viewport();
    QSize size = frame.size();
    // Enlarges or shrinks the frame to the largest size that fits the page in its own proportions:
    // 800 x 600 on a page of 4000 x 6000 becomes 4000 x 3000, placed at the top left.
    size.scale(page.size(), Qt::KeepAspectRatio);
    dc.drawImage(QRect(page.topLeft(), size), frame);
}

QPrinter *CSDKMainFrame::printer()
{
    // One printer for the program's life, so that the setup holds for the next print.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    // The frame keeps ownership; callers must not delete the printer.
    return m_printer.get();
}

void CSDKMainFrame::print()
{
    // The dialog writes the user's choices into the shared printer, so paintPages() and later
    // prints use them.
    QPrintDialog dialog(printer(), this);
    if (dialog.exec() == QDialog::Accepted)
        paintPages(printer());
}

void CSDKMainFrame::printPreview()
{
    QPrintPreviewDialog preview(printer(), this);
    // The preview may ask for the pages again when its settings change; paintPages() opens its own
    // painter each time, which ends when it returns.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &CSDKMainFrame::paintPages);
    preview.exec();
}

void CSDKMainFrame::printSetup()
{
    // An accepted setup is stored in the shared printer, so the result needs no handling here.
    QPageSetupDialog setup(printer(), this);
    setup.exec();
}

void CSDKMainFrame::about()
{
    // The box lives on the stack and exec() blocks until it is closed; its layout, labels and
    // buttons are its children and go with it.
    QDialog box(this);
    box.setObjectName(QString::number(osc_id::kAboutDialog));
    box.setWindowTitle(fromUtf8(text::kAboutCaption));
    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(fromUtf8(text::kAboutVersion)));
    layout->addWidget(new QLabel(fromUtf8(text::kAboutPurpose)));
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(fromUtf8(text::kOk), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.exec();
}
