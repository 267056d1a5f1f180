/*
 * Owns the program's long-lived objects from start-up to exit. initInstance builds them in order,
 * gathers warnings about damaged or replaced settings, opens the data log and then carries out the
 * command line. exitInstance takes them down, and the destructor calls it too, so a start-up that
 * broke off is also cleared. commandState and runCommand answer for the application's commands,
 * those on sounds through the project tree's current head. tree() needs a main window whose bars
 * have been made.
 */
#include "COruxSonApp.h"

#include "BmpFile.h"
#include "CAboutDlg.h"
#include "CMainFrame.h"
#include "CProjectBar.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "SfViewFrames.h"
#include "CSfParam.h"
#include "CSfPlay.h"
#include "MessageBox.h"
#include "Profile.h"
#include "SetAsideNotice.h"
#include "ShellIcons.h"
#include "ShellCommandLine.h"
#include "WindowPicture.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ShellTexts.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

namespace {

COruxSonApp *g_instance = nullptr;

// The screenshot waits this long after start-up, so that the maximised
// window and its bars have settled.
constexpr int kScreenshotDelayMs = 500;

} // namespace

// Choosers the caller left empty get the standard ones. The dialog hooks may stay empty;
// commandState then does not offer their commands.
COruxSonApp::COruxSonApp(AppParts parts) : m_parts(std::move(parts))
{
    if (!m_parts.bitmapChooser)
        m_parts.bitmapChooser = chooseBitmapPath;
    if (!m_parts.valuesChooser)
        m_parts.valuesChooser = chooseValuesPath;
    g_instance = this;
}

COruxSonApp::~COruxSonApp()
{
    exitInstance();
    // An object constructed later may have taken the pointer over; then it is left alone.
    if (g_instance == this)
        g_instance = nullptr;
}

COruxSonApp *COruxSonApp::instance() { return g_instance; }

CProjectTree &COruxSonApp::tree() const { return m_frame->projectBar()->tree(); }

bool COruxSonApp::initInstance(const QStringList &arguments)
{
    // Set before anything can fail, so that exitInstance also clears up after a start-up that
    // returned false.
    m_started = true;
    // The first Space plays, as in the other views.
    m_wavePlayToggle = 1;
    m_spectrumStartMark = 0;
    QApplication::setApplicationName(QString::fromUtf8(son_shell_text::kAppName));
    QApplication::setWindowIcon(appIcon());
    m_recentFiles.load();
    if (m_parts.templates)
        m_templates = m_parts.templates(*this);

    m_frame = std::make_unique<CMainFrame>(*this);
    // Without a window manager a maximised window keeps its size; take the
    // screen's space explicitly.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_frame->setGeometry(screen->availableGeometry());
    m_frame->showMaximized();
    if (!m_parts.headWindow || !m_frame->createBars(m_parts.headWindow))
        return false;

    // The settings' troubles are told over the main window as soon as it is
    // up, before any work, not at the save when closing. The damaged file is
    // mended now, before a save could set it aside without naming the values.
    QStringList warnings = damagedSettingsWarnings();
    // Made after the mending above, because damagedSettingsWarnings already reports that file in
    // its own warning.
    m_setAsideNotice = std::make_unique<orux::SetAsideNotice>(QString::fromUtf8(son_shell_text::kSettingsReset));
    m_params = std::make_unique<CSfParam>();
    warnings += replacedParamsWarnings();
    if (!warnings.isEmpty())
        QTimer::singleShot(0, m_frame.get(), [warnings] {
            // Runs once the event loop turns, long after the local list is gone, so the lambda
            // holds a copy. With the frame as context, the call is dropped if the window is
            // deleted first.
            for (const QString &warning : warnings)
                orux::messageBox(warning, orux::MessageIcon::Warning);
        });
    m_player = std::make_unique<CSfPlay>();
    // Set before the log is first opened. The log is a direct member and outlives the main window,
    // hence the test of m_frame.
    m_dataLog.setFailureReport([this](const QString &text) {
        if (m_frame)
            m_frame->setInfoText(text);
    });
    openDataLog();

    if (arguments.isEmpty())
        return true;
    const ShellCommandLine line = parseShellCommandLine(arguments);
    if (!line.valid) {
        std::fprintf(stderr, "%s\n", son_shell_text::kUsage);
        return false;
    }
    // Files come first because showWholeFile works on the tree's current head and does nothing
    // without one.
    for (const QString &file : line.files)
        openDocumentFile(file);
    if (line.waveform)
        showWholeFile(AnalysisKind::Waveform);
    if (line.sonagram)
        showWholeFile(AnalysisKind::Sonagram);
    if (line.spectrum)
        showWholeFile(AnalysisKind::Spectrum);
    // Several windows asked for at once are all to be seen side by side.
    if (int(line.waveform) + int(line.sonagram) + int(line.spectrum) > 1)
        m_frame->mdiArea().tileSubWindows();
    if (!line.screenshot.isEmpty()) {
        const QString path = line.screenshot;
        QTimer::singleShot(kScreenshotDelayMs, m_frame.get(), [this, path] { saveScreenshot(path); });
    }
    return true;
}

namespace {

QString lines(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list.append(QString::fromStdString(text));
    return list.join(QLatin1Char('\n'));
}

} // namespace

QStringList COruxSonApp::damagedSettingsWarnings()
{
    using namespace son_shell_text;
    const auto mended = orux::settings::mendDamagedProfile();
    if (!mended)
        return {};
    const QString keptAs = QString::fromStdString(mended->keptAs.string());
    if (mended->unreadableValues.empty())
        return {QString::fromUtf8(kSettingsReset).arg(keptAs)};
    // The two-argument arg() fills both places in one pass, so a percent sign and digit in the
    // path are not taken for a place to fill.
    return {QString::fromUtf8(kSettingsValuesReset).arg(keptAs, lines(mended->unreadableValues))};
}

QStringList COruxSonApp::replacedParamsWarnings()
{
    const std::vector<std::string> replaced = m_params->takeReplacedValues();
    if (replaced.empty())
        return {};
    return {QString::fromUtf8(son_shell_text::kParamsOutOfLimits).arg(lines(replaced))};
}

void COruxSonApp::showWholeFile(AnalysisKind kind)
{
    CSfHead *head = tree().currentHead();
    if (!head)
        return;
    // This is a reference into the head's own record, so the former selection is overwritten. The
    // insert calls get only the head, so the range has to be set first: if sfViewFrames gives
    // 44100, it runs from 0 to 44100 on channel 0.
    SfTask &selection = head->record().task;
    selection.start = 0;
    selection.end = std::int32_t(sfViewFrames(head->record()));
    selection.channel = 0;
    if (kind == AnalysisKind::Sonagram)
        tree().insertSonagram(head);
    else if (kind == AnalysisKind::Spectrum)
        tree().insertSpectrum(head);
    else
        tree().insertWaveform(head);
}

// Clearing m_started first makes a second call return at once. The player is stopped before the
// windows go but deleted after them, since soundPlayer() hands out its bare pointer; it is null if
// start-up ended before making it. unique_ptr::reset empties m_frame before deleting the window,
// so headCommandsEnabled answers false while the window is being destroyed.
void COruxSonApp::exitInstance()
{
    if (!m_started)
        return;
    m_started = false;
    m_params.reset();
    m_dataLog.close();
    if (m_player)
        m_player->stop();
    m_frame.reset();
    m_templates = {};
    m_player.reset();
    // Last: settings saved while closing are told of too.
    m_setAsideNotice.reset();
}

QPrinter &COruxSonApp::printer()
{
    // Made on first use and then kept, so choices made in print setup last for later printing.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

// The printer and its page, chosen without printing: what the views print on.
void COruxSonApp::runPrintSetup()
{
    QPrintDialog setup(&printer(), m_frame.get());
    setup.setWindowTitle(QString::fromUtf8(son_shell_text::kPrintSetupTitle));
    setup.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    setup.exec();
}

bool COruxSonApp::openDocumentFile(const QString &path)
{
    tree().open(path);
    return true;
}

bool COruxSonApp::openDataLog()
{
    using namespace son_shell_text;
    return openDataLogAt(orux::settings::profileString(kGeneralSection, kDataLogValue, kDefaultDataLog));
}

bool COruxSonApp::openDataLogAt(const std::string &path)
{
    if (m_dataLog.open(path))
        return true;
    // Only this error gets a message box here; for others the caller just sees false.
    if (m_dataLog.lastError() == CDataLog::Error::NotAFile)
        orux::messageBox(QString::fromUtf8(son_shell_text::kDataLogNotAFile).arg(QString::fromStdString(path)),
                         orux::MessageIcon::Information);
    return false;
}

// BMP through our own writer, other suffixes through Qt's.
void COruxSonApp::saveScreenshot(const QString &path)
{
    const QImage picture = m_frame->grab().toImage();
    bool saved = false;
    if (QFileInfo(path).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0) {
        QSaveFile file(path);
        const QByteArray bytes = encodeBmp(picture, screenBitsPerPixel());
        // QSaveFile writes to a temporary file and replaces the target at commit. The chain
        // reaches commit only after a complete write, so a failed one leaves an existing file as
        // it was.
        saved = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    } else {
        saved = picture.save(path);
    }
    if (saved)
        std::printf("%s\n", QFileInfo(path).absoluteFilePath().toLocal8Bit().constData());
    std::fflush(stdout);
    QCoreApplication::exit(saved ? 0 : 1);
}

bool COruxSonApp::headCommandsEnabled() const
{
    // The order matters: tree() goes through m_frame, so the window must be tested first.
    return m_frame && m_frame->headPort() && tree().currentHead() != nullptr;
}

bool COruxSonApp::commandState(int id, orux::CommandState &state)
{
    if (id >= son_id::kFileMru1 && id < son_id::kFileMru1 + son_id::kRecentFileCount) {
        // The id's distance from kFileMru1 is the list index: kFileMru1 + 2 means entry 2 and is
        // enabled from three entries on. Ids beyond the list are still answered here, as disabled.
        state.enabled = id - son_id::kFileMru1 < m_recentFiles.entries().size();
        return true;
    }
    switch (id) {
    case son_id::kFileOpen:
    case son_id::kFileOpenDocument:
    case son_id::kFilePrintSetup:
    case son_id::kAppExit:
    case son_id::kAppAbout: return true;
    case son_id::kOptionsAnalysis: return bool(m_parts.dialogs.runSheet);
    case son_id::kOptionsPlay: return bool(m_parts.dialogs.playOptions);
    case son_id::kHeadInsertSon:
    case son_id::kHeadInsertFft:
    case son_id::kHeadInsertWav:
    case son_id::kHeadShowInfo: state.enabled = headCommandsEnabled(); return true;
    case son_id::kHeadTask: state.enabled = headCommandsEnabled() && m_parts.dialogs.task; return true;
    case son_id::kHeadMethodWav:
    case son_id::kHeadMethodRms:
        state.enabled = headCommandsEnabled();
        state.checkable = true;
        // headMethod holds the command id itself, so it compares directly. When enabled is false
        // the test stops before currentHead(), which may be null.
        state.checked = state.enabled && tree().currentHead()->record().headMethod == id;
        return true;
    default: return false;
    }
}

bool COruxSonApp::runCommand(int id)
{
    if (id >= son_id::kFileMru1 && id < son_id::kFileMru1 + son_id::kRecentFileCount) {
        const QStringList &entries = m_recentFiles.entries();
        if (id - son_id::kFileMru1 < entries.size())
            openDocumentFile(entries[id - son_id::kFileMru1]);
        return true;
    }
    HeadWindowPort *head = m_frame->headPort();
    switch (id) {
    case son_id::kFileOpen:
    case son_id::kFileOpenDocument: tree().open(); return true;
    case son_id::kFilePrintSetup: runPrintSetup(); return true;
    case son_id::kAppExit: m_frame->close(); return true;
    case son_id::kAppAbout: CAboutDlg(m_frame.get()).exec(); return true;
    case son_id::kOptionsAnalysis:
        // The callback lets the sheet open the data log at another path, with the same message as
        // at start-up.
        m_parts.dialogs.runSheet(m_frame.get(), *m_params,
                                 [this](const std::string &path) { return openDataLogAt(path); });
        return true;
    case son_id::kOptionsPlay: m_parts.dialogs.playOptions(m_frame.get(), *m_player); return true;
    case son_id::kHeadInsertSon: tree().insertSonagram(tree().currentHead()); return true;
    case son_id::kHeadInsertFft: tree().insertSpectrum(tree().currentHead()); return true;
    case son_id::kHeadInsertWav: tree().insertWaveform(tree().currentHead()); return true;
    case son_id::kHeadShowInfo: head->showInfo(); return true;
    case son_id::kHeadTask:
        tree().selectItem(head->runTask());
        // Focus goes back to the head window after the selection, so that commandChain puts it
        // first again.
        head->headWindow()->setFocus(Qt::OtherFocusReason);
        return true;
    case son_id::kHeadMethodWav:
    case son_id::kHeadMethodRms: head->setMethod(id); return true;
    default: return false;
    }
}
