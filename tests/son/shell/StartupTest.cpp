// Start-up in its order, the command line and the data log.
#include "CHeadDlgBar.h"
#include "CDataLog.h"
#include "CMainFrame.h"
#include "CProjectBar.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "LockKeyLights.h"
#include "Profile.h"
#include "ShellFixture.h"
#include "SoundFixtures.h"
#include "resources/son/CommandIds.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <filesystem>
#include <fstream>

namespace {

using ShellStartup = ShellFixture;

constexpr const char *kLogName = "DataLog.txt";

// Binary mode keeps "\r\n" as written, so the log's line ends can be compared exactly. A file that
// cannot be opened reads as an empty string.
std::string fileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

QStringList menuTitles(const CMainFrame &frame)
{
    QStringList titles;
    for (const QAction *menu : frame.menuBar()->actions())
        titles.append(menu->text());
    return titles;
}

} // namespace

TEST_F(ShellStartup, MakesTheMaximisedFrameWithItsBars)
{
    ASSERT_TRUE(start());
    CMainFrame &shown = frame();
    EXPECT_EQ(shown.windowTitle(), "OruxSon");
    EXPECT_TRUE(shown.isMaximized());
    EXPECT_TRUE(shown.statusBar()->isVisible());

    // Buttons are compared by object name and in order, so an added, missing or moved action fails
    // the test.
    QStringList buttons;
    for (const QAction *button : shown.toolBar()->actions())
        buttons.append(button->objectName());
    EXPECT_EQ(buttons, QStringList({"57607", "57664", "57669"}));
    EXPECT_EQ(shown.toolBar()->allowedAreas(), Qt::TopToolBarArea);
    EXPECT_EQ(shown.toolBarArea(shown.toolBar()), Qt::TopToolBarArea);

    CProjectBar *project = shown.projectBar();
    EXPECT_EQ(project->barId(), son_id::kProjectBar);
    EXPECT_EQ(shown.dockWidgetArea(project), Qt::RightDockWidgetArea);
    EXPECT_EQ(project->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_TRUE(project->isVisible());
    // The information text lies above the tree.
    EXPECT_LT(project->infoEdit().geometry().bottom(), project->tree().geometry().top());

    CHeadDlgBar *head = shown.headBar();
    EXPECT_EQ(head->barId(), son_id::kHeadBar);
    EXPECT_EQ(shown.dockWidgetArea(head), Qt::TopDockWidgetArea);
    EXPECT_EQ(head->allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    ASSERT_NE(shown.headPort(), nullptr);
    EXPECT_TRUE(shown.headPort()->headWindow()->isVisible());

    EXPECT_EQ(menuTitles(shown), QStringList({"&File", "&View", "&Options", "&Help"}));
    EXPECT_EQ(tree().topLevelItemCount(), 0);
}

// The head bar comes back afloat at the size it last had afloat, and docked
// at its docked height.
TEST_F(ShellStartup, HeadBarKeepsItsFloatingAndDockedSizes)
{
    ASSERT_TRUE(start());
    CHeadDlgBar *head = frame().headBar();
    // Taken before the bar first floats, as the value it must return to after being resized to 140
    // high.
    const int dockedHeight = head->height();
    EXPECT_EQ(head->floatingSize(), head->defaultSize());

    head->setFloating(true);
    head->resize(500, 140);
    // Floating and docking change the geometry through later events, so the sizes are polled
    // instead of read once.
    QTRY_COMPARE(head->floatingSize(), QSize(500, 140));
    head->setFloating(false);
    QTRY_COMPARE(head->height(), dockedHeight);
    EXPECT_EQ(head->dockedSize().height(), dockedHeight);
    // Docked again, the bar asks for a width that follows the frame, not the 500 it had afloat.
    EXPECT_EQ(head->sizeHint().width(), frame().width() + 4);
    head->setFloating(true);
    QTRY_COMPARE(head->size(), QSize(500, 140));
}

// With no profile the log is "DataLog.txt" in the working folder, created
// empty; a later start appends after its last byte and shuts other writers out.
TEST_F(ShellStartup, OpensTheDataLogForAppending)
{
    // The name is relative and the working folder outlives a test, so a log left there would spoil
    // the check for an empty file.
    std::filesystem::remove(kLogName);
    ASSERT_TRUE(start());
    ASSERT_TRUE(std::filesystem::exists(kLogName));
    EXPECT_EQ(std::filesystem::file_size(kLogName), 0u);
    EXPECT_TRUE(app->dataLog().append("SON\t1\r\n"));
    // Read while the program still holds the log open: an append must reach the file at once, not
    // when the log closes.
    EXPECT_EQ(fileText(kLogName), "SON\t1\r\n");
    stop();

    ASSERT_TRUE(start());
    CDataLog other;
    // The running program holds the log, so the second writer's open fails and its append is
    // refused. The comparison below shows that its text left no trace between the two real
    // entries.
    EXPECT_FALSE(other.open(kLogName));
    EXPECT_FALSE(other.append("lost\r\n"));
    EXPECT_TRUE(app->dataLog().append("FFT\t2\r\n"));
    EXPECT_EQ(fileText(kLogName), "SON\t1\r\nFFT\t2\r\n");
    stop();
    // Ending the program gives up its hold, so the same object can now open the file.
    EXPECT_TRUE(other.open(kLogName));
}

TEST_F(ShellStartup, TakesTheDataLogPathFromTheProfile)
{
    const std::string path = std::string(std::getenv("TMPDIR")) + "/measurements.txt";
    // Written before start, which is when the log is opened.
    ASSERT_TRUE(orux::settings::writeProfileString("General", "DataLogFile", path));
    ASSERT_TRUE(start());
    EXPECT_EQ(app->dataLog().path(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// A log that cannot be opened stays closed and swallows appends silently.
TEST(DataLog, UnwritablePathLeavesTheLogClosed)
{
    // Needs neither the program nor the fixture: the log reports failure only through its return
    // values and isOpen.
    CDataLog log;
    EXPECT_FALSE(log.open("/nonexistent-folder/DataLog.txt"));
    EXPECT_FALSE(log.isOpen());
    EXPECT_FALSE(log.append("SON\r\n"));
}

TEST_F(ShellStartup, OpensTheSoundFileNamedOnTheCommandLine)
{
    const QString path = makeWave("command.wav", 4410);
    ASSERT_TRUE(start({path}));
    ASSERT_EQ(tree().topLevelItemCount(), 1);
    // The node shows the last 25 characters of the path behind "/...", 29 in all. "command.wav"
    // takes 11 of them, which leaves 14 for the folders before it.
    EXPECT_EQ(tree().topLevelItem(0)->text(0), path.right(25).prepend("/..."));
    EXPECT_EQ(tree().currentItem(), tree().topLevelItem(0));
    EXPECT_NE(tree().currentHead(), nullptr);
}

// "--waveform" and "--sonagram" show the whole file's first channel in a
// waveform and a sonagram window; together they open both.
TEST_F(ShellStartup, WindowOptionsShowTheWholeFile)
{
    const struct {
        QStringList options;
        int windows;
    } cases[] = {{{"--waveform"}, 1}, {{"--sonagram"}, 1}, {{"--waveform", "--sonagram"}, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        // Two channels of 4410 frames make 8820 samples, so the expected end of 4410 shows that
        // the selection counts frames.
        const QString path = makeWave("whole.wav", 4410, 2);
        ASSERT_TRUE(start(QStringList(c.options) << path));
        ASSERT_EQ(windowCount(), c.windows);
        const SfTask &selection = tree().currentHead()->record().task;
        EXPECT_EQ(selection.start, 0);
        EXPECT_EQ(selection.end, 4410);
        EXPECT_EQ(selection.channel, 0);
        EXPECT_EQ(tree().topLevelItem(0)->childCount(), c.windows);
        // With both options the waveform's node comes first and the sonagram's last, so the last
        // child starts with "SON" exactly when a sonagram was asked for.
        EXPECT_EQ(tree().topLevelItem(0)->child(c.windows - 1)->text(0).startsWith("SON"),
                  c.options.contains("--sonagram"));
        // Each row needs a program of its own; otherwise nodes and windows of the row before would
        // be counted too.
        stop();
    }
}

TEST_F(ShellStartup, StartsWithAnEmptyTreeWhenTheFileCannotBeOpened)
{
    const QString missing = QString::fromStdString(tempPath("missing.wav"));
    // A file that cannot be opened does not make the start fail, unlike an unknown option, and it
    // does not enter the recent files either.
    ASSERT_TRUE(start({missing}));
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_EQ(tree().currentHead(), nullptr);
    EXPECT_TRUE(app->recentFiles().entries().isEmpty());
}

TEST_F(ShellStartup, RefusesAnUnknownOption) { EXPECT_FALSE(start({"--bogus"})); }

// The lock keys' lights as the kernel lists them; a key without a light is
// unknown, and any lit keyboard shows its key on.
TEST(LockKeyLights, ReadTheKeyboardLights)
{
    // A folder built here takes the place of the kernel's list; each light is a subfolder with its
    // state in a "brightness" file.
    const std::filesystem::path leds = std::filesystem::path(std::getenv("TMPDIR")) / "leds";
    std::filesystem::remove_all(leds);
    const auto light = [&leds](const char *name, const char *brightness) {
        std::filesystem::create_directories(leds / name);
        std::ofstream(leds / name / "brightness") << brightness;
    };
    light("input3::capslock", "0\n");
    // A second keyboard with its light on: 0 and 1 together must give on for Caps.
    light("input7::capslock", "1\n");
    light("input3::numlock", "0\n");
    // A lit key that is not asked for, which must not make another key count as lit.
    light("input3::kana", "1\n");
    EXPECT_EQ(lockKeyLit(LockKey::Caps, leds), std::optional(true));
    // A light that is off gives false, which differs from the empty answer for Scroll, which has
    // no light here, and for a folder that does not exist.
    EXPECT_EQ(lockKeyLit(LockKey::Num, leds), std::optional(false));
    EXPECT_EQ(lockKeyLit(LockKey::Scroll, leds), std::nullopt);
    EXPECT_EQ(lockKeyLit(LockKey::Caps, leds / "missing"), std::nullopt);
}

// A damaged profile: the first write (opening a file writes the recent-file
// list) sets it aside and the program says so once, naming the old file.
TEST_F(ShellStartup, SaysOnceThatADamagedProfileWasSetAside)
{
    // Creates the settings file. It is then the only entry in the folder, so its path can be taken
    // without knowing its name.
    ASSERT_TRUE(orux::settings::writeProfileInt("Son", "Lfft", 2048));
    ASSERT_EQ(entries(userFolder()).size(), 1u);
    const std::filesystem::path profile = userFolder() / entries(userFolder())[0];
    const std::string text = fileText(profile);
    // Six bytes go: the five characters of the end mark and the line break after it. The stored
    // values stay whole.
    writeFile(profile, text.substr(0, text.size() - 6)); // "# end" cut off
    ASSERT_TRUE(start());
    ASSERT_NE(openFile(makeWave("first.wav", 100)), nullptr);
    // The second file gives the program another occasion to report, yet only one message may have
    // been shown.
    ASSERT_NE(openFile(makeWave("second.wav", 100)), nullptr);
    QApplication::processEvents();

    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(messages->shown[0].icon, orux::MessageIcon::Warning);
    const std::string said = shownTexts()[0];
    const std::string intro = "OruxSon could not read its settings file. The settings that could not be read were "
                              "reset to their defaults.\n\nThe old file is kept as:\n";
    ASSERT_TRUE(said.starts_with(intro)) << said;
    // What follows the introduction must be the path alone, since it is used to open the kept
    // file, which has to hold the shortened text unchanged.
    EXPECT_EQ(fileText(said.substr(intro.size())), text.substr(0, text.size() - 6));
    // The value was still readable, so it survives; the fallback of 1024 would show if it had been
    // lost.
    EXPECT_EQ(orux::settings::profileInt("Son", "Lfft", 1024), 2048);
}
