// The application object of the analysis program: starts the program in
// its fixed order (profile and recent-file list, the three analysis
// templates, the maximised main window, its bars, the parameter store, the
// player, the data log, then the command line), carries out the
// application-level commands and tears it down again. One instance at a
// time, reachable through instance(). UI thread only.
#pragma once

#include "AppParts.h"
#include "CDataLog.h"
#include "CRecentFileList.h"
#include "CommandTarget.h"
#include "ViewHost.h"

#include <QStringList>

#include <memory>

class CMainFrame;
class CProjectTree;
class CSfParam;
class CSfPlay;
class QPrinter;
namespace orux {
class SetAsideNotice;
}

class COruxSonApp : public orux::CommandTarget, public ViewHost {
public:
    explicit COruxSonApp(AppParts parts = {});
    // Runs the exit steps when start-up ran.
    ~COruxSonApp() override;
    COruxSonApp(const COruxSonApp &) = delete;
    COruxSonApp &operator=(const COruxSonApp &) = delete;

    // Start-up with the command line's arguments (without the program name
    // and Qt's options). False ends the program: an invalid command line or
    // bars that cannot be made. A file that cannot be opened leaves the tree
    // empty and is no failure. With "--screenshot PATH", a picture of the
    // main window is saved to PATH once the files are open, its path is
    // printed and the program quits. "--waveform" opens a waveform window
    // over the whole of the current file; "--spectrum FILE" opens FILE with a
    // spectrum window over the whole of its first channel.
    bool initInstance(const QStringList &arguments);
    // Closes the parameter store and the data log, then the main window with
    // its analysis windows, then the player. Runs once.
    void exitInstance();

    // The running application object; null when none exists.
    static COruxSonApp *instance();

    // Valid between initInstance and exitInstance.
    CMainFrame *mainFrame() const { return m_frame.get(); }
    CProjectTree &tree() const;
    CSfParam &params() const { return *m_params; }
    CSfPlay &player() const { return *m_player; }

    CDataLog &dataLog() { return m_dataLog; }
    CRecentFileList &recentFiles() { return m_recentFiles; }
    const AnalysisTemplates &templates() const { return m_templates; }
    const ShellDialogHooks &dialogs() const { return m_parts.dialogs; }
    const std::shared_ptr<SfFileDialogs> &soundFileDialogs() const { return m_parts.soundFileDialogs; }
    const BitmapPathChooser &bitmapChooser() const { return m_parts.bitmapChooser; }
    // The printer that print setup configures and the views print on.
    QPrinter &printer() override;

    // Opens path into the project tree; a failed open removes it from the
    // recent-file list itself. Always true.
    bool openDocumentFile(const QString &path);
    // Opens the data log at the profile's "General"/"DataLogFile" (default
    // "DataLog.txt"); false when it stays closed.
    bool openDataLog();
    // Opens the data log at path; a path that is no regular file is refused
    // with a message. False when the log stays closed.
    bool openDataLogAt(const std::string &path);

    bool commandState(int id, orux::CommandState &state) override;
    bool runCommand(int id) override;

    // What the analysis windows and the head window ask of the program
    // (COruxSonAppHost.cpp).
    bool hostAlive() const override;
    void setInfoText(const QString &text) override;
    QString infoText() const override;
    bool appendToDataLog(std::string_view line) override { return m_dataLog.append(line); }
    void insertAnalysis(int message, CSfBase *item) override;
    QMenu *viewMenu(int index) override;
    QMenu *headMenu() override;
    QIcon documentIcon() const override;
    HeadWindowPort *headPort() override;
    CSfHead *currentHead() const override;
    void selectItem(CSfBase *item) override;
    void removeItem(CSfBase *item) override;
    void itemRelabelled(CSfBase *item) override;
    CSfBase *takePendingItem(AnalysisKind kind) override;
    CSfPlay *soundPlayer() override { return m_player.get(); }
    bool runTaskDialog(QWidget *parent, TaskRegion &region) override;
    bool hasTaskDialog() const override { return bool(m_parts.dialogs.task); }
    void savePicture(QWidget &window, const PictureDrawing &draw) override;
    void copyPicture(QWidget &window) override;
    void copyValues(const ValueTable &table) override;
    void exportValues(QWidget &window, const ValueTable &table) override;
    void refreshCommands() override;
    int &wavePlayToggle() override { return m_wavePlayToggle; }
    int &spectrumStartMark() override { return m_spectrumStartMark; }

private:
    // "P&rint Setup...": printer choice and page setup in Qt's print dialog.
    void runPrintSetup();
    void saveScreenshot(const QString &path);
    // Sets a settings file that could not be read whole aside now; the
    // warning says where it is kept and which values were reset.
    static QStringList damagedSettingsWarnings();
    // One warning for all analysis settings the store replaced at load.
    QStringList replacedParamsWarnings();
    // A window of kind over the whole of the current file's first channel.
    void showWholeFile(AnalysisKind kind);
    bool headCommandsEnabled() const;

    AppParts m_parts;
    CRecentFileList m_recentFiles;
    AnalysisTemplates m_templates;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CSfParam> m_params;
    std::unique_ptr<CSfPlay> m_player;
    CDataLog m_dataLog;
    std::unique_ptr<QPrinter> m_printer;
    // Says once for each settings file set aside that the settings were
    // reset, and where the old file is.
    std::unique_ptr<orux::SetAsideNotice> m_setAsideNotice;
    bool m_started = false;
    // 1: the next Space in a waveform window plays.
    int m_wavePlayToggle = 1;
    int m_spectrumStartMark = 0;
};
