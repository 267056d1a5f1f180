// The whole analysis program with its analysis windows on Qt's offscreen
// platform: a fresh settings store, a simulated sound device, sound-file
// dialogs and picture and values choosers that answer as told, and recorded message
// boxes. Each test starts the
// program itself (start) and it ends with the test.
#pragma once

#include "COruxSonApp.h"
#include "ConfigHome.h"
#include "TestStubs.h"
#include "platform/audio/SimBackend.h"

#include <QStringList>
#include <QTreeWidgetItem>

#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class CProjectTree;
class CSfHead;

namespace orux {
class ChildFrame;
}

class ShellFixture : public ConfigHome {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with the command line's arguments, its window active.
    bool start(const QStringList &arguments = {});
    // Ends it as the user would (exit steps included).
    void stop();

    CMainFrame &frame() const;
    CProjectTree &tree() const;

    // A 16-bit WAVE file of frames frames at 44100 Hz in TMPDIR; its path.
    static QString makeWave(const std::string &name, int frames, int channels = 1);
    // Opens path into the tree and returns its sound file (null on failure).
    CSfHead *openFile(const QString &path);
    // Sets the file's head selection.
    static void selectRegion(CSfHead &head, int start, int end, int channel = 0);
    // Opens a new one-second file and selects start ... end of it.
    CSfHead *openWithRegion(const std::string &name, int start, int end);
    // Opens path, selects first … end of its channel 0 and inserts an
    // analysis of kind below the file, as the head's insert commands do;
    // false when a step fails. The program must be running.
    bool insertOver(const QString &path, int first, int end, AnalysisKind kind);

    // Makes the task dialog answer with the whole region it is shown, so that
    // "&Task" in a time view selects everything; before start().
    void answerTasksWithTheWholeRegion();

    // The analysis window the commands go to; null when none.
    orux::ChildFrame *activeFrame() const;
    // Waits until the active window's panes no longer show the wait cursor
    // of their computation; false when they still do after a minute.
    bool waitForComputation() const;
    int windowCount() const;
    // Runs pending deferred deletions (windows that closed themselves).
    static void flushDeletions();

    // Presses key on the widget that has the focus in the program's window
    // (or on the window), as a user would.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // Clicks node's row in the tree.
    void clickNode(QTreeWidgetItem *node) const;

    // Paints that began while another widget was inside its paint event,
    // since SetUp; TearDown expects none.
    int nestedPaints() const;

    // Texts of the message boxes shown so far.
    std::vector<std::string> shownTexts() const;

    orux::audio::SimBackend backend;
    std::shared_ptr<StubDialogs> dialogs = std::make_shared<StubDialogs>();
    ShellDialogHooks hooks;
    QString bitmapAnswer; // the picture chooser's answer; empty: cancelled
    int bitmapAsked = 0;
    QString valuesAnswer; // the values chooser's answer; empty: cancelled
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<COruxSonApp> app;

private:
    orux::audio::AudioBackend *m_savedBackend = nullptr;
};
