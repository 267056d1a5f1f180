// The parameter sheet as a user meets it through the "&Analysis" command:
// choices and typing with real key and mouse events, the checks on OK, and
// what OK and Cancel leave in the store and the profile.
#include "CSfParam.h"
#include "CSfParamSheet.h"
#include "ConfigHome.h"
#include "DialogDriver.h"
#include "Profile.h"
#include "RunParameterSheet.h"
#include "SheetExchange.h"
#include "resources/son/SheetIds.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using orux::settings::profileInt;
using orux::settings::profileString;
using orux::settings::writeProfileInt;
using orux::settings::writeProfileString;
namespace id = son_sheet_id;

namespace {

// The values double as tab indexes: showTab passes them to tabRect and the tests compare them with
// currentIndex, so the order must match the sheet's tabs.
enum Tab { SonTab, FftTab, GeneralTab };

// The tests drive the sheet from a callback that runs inside the blocking runSheet, then check the
// members that outlive the sheet: the store, the paths given to the reopen callback and the
// recorded messages.
class ParamSheetTest : public ConfigHome {
protected:
    // Opens the sheet on a store loaded now, lets drive work it, and
    // returns what runParameterSheet returned.
    bool runSheet(std::function<void(CSfParamSheet *)> drive)
    {
        // A new store for each run, so that a second runSheet in a test sees what the first one
        // saved in the profile.
        store = std::make_unique<CSfParam>();
        // Must come before runParameterSheet, which does not return until the sheet closes; the
        // timer queued here is what gets it closed.
        whenModal<CSfParamSheet>(std::move(drive));
        return runParameterSheet(nullptr, *store, [this](const std::string &path) {
            reopened.push_back(path);
            // Reads the profile in the middle of OK, so a test can tell whether the path was
            // already saved when the log was reopened.
            fileWhenReopened = profileString("General", "DataLogFile", "");
            return true;
        });
    }

    static QWidget *page(const CSfParamSheet *sheet, int templateId)
    {
        // Pages, like controls, are found by their resource number written as a decimal object
        // name.
        return sheet->findChild<QWidget *>(QString::number(templateId));
    }

    static void showTab(CSfParamSheet *sheet, Tab tab)
    {
        QTabBar *bar = sheet->tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }

    static void chooseEntry(QComboBox *list, int steps)
    {
        // The sign of steps gives the direction: 2 sends Down twice, -1 sends Up once. The keys go
        // to the list itself, with no popup opened.
        list->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < std::abs(steps); ++k)
            QTest::keyClick(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    static void pressOk(CSfParamSheet *sheet) { click(buttonNamed(sheet, "OK")); }

    std::unique_ptr<CSfParam> store;
    std::vector<std::string> reopened;
    std::string fileWhenReopened;
    MessageLog messages;
};

TEST_F(ParamSheetTest, ChoosingAnFftLengthSetsWindowAndHopAtOnce)
{
    ASSERT_TRUE(runSheet([](CSfParamSheet *sheet) {
        QWidget *son = page(sheet, id::kSonPage);
        auto *lfft = control<QComboBox>(son, id::kLfft);
        EXPECT_EQ(lfft->currentText(), "1024");
        // Powers of two from 2^4 to 2^20 make 17 entries. Two steps down from 1024 pass 2048 and
        // reach 4096, and window and hop must follow before OK is pressed.
        EXPECT_EQ(lfft->count(), 17) << "16 ... 1048576";
        chooseEntry(lfft, 2);
        EXPECT_EQ(lfft->currentText(), "4096");
        EXPECT_EQ(control<QLineEdit>(son, id::kLwdw)->text(), "4096");
        EXPECT_EQ(control<QLineEdit>(son, id::kShift)->text(), "4096");
        pressOk(sheet);
    }));
    for (const char *name : {"Lfft", "Lwdw", "Shift"})
        EXPECT_EQ(profileInt("Son", name, 0), 4096) << name;
    EXPECT_EQ(store->sonagramRecord().Shift, 4096);
    EXPECT_EQ(profileInt("Fft", "Lfft", 0), 2048) << "the spectrum keeps its own length";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ParamSheetTest, CentsMoveTheReferenceFrequencyAndStartAtZeroAgain)
{
    ASSERT_TRUE(runSheet([](CSfParamSheet *sheet) {
        showTab(sheet, GeneralTab);
        QWidget *general = page(sheet, id::kGeneralPage);
        EXPECT_EQ(control<QLineEdit>(general, id::kReferenceFrequency)->text(), "440");
        typeInto(control<QLineEdit>(general, id::kCents), "-50");
        pressOk(sheet);
    }));
    // 100 cents are a semitone, so -50 gives 440 * 2^(-50/1200) = 427.47405..., which is kept with
    // three decimals.
    EXPECT_EQ(profileString("General", "Btf", ""), "427.474");
    // The store holds the rounded value too: the unrounded 427.47405 would fail this comparison.
    EXPECT_DOUBLE_EQ(store->generalSettings().Btf, 427.474);

    // The offset is folded into the frequency and shown as 0 afterwards. Were it still -50 here,
    // the second OK would lower the frequency once more.
    ASSERT_TRUE(runSheet([](CSfParamSheet *sheet) {
        showTab(sheet, GeneralTab);
        QWidget *general = page(sheet, id::kGeneralPage);
        EXPECT_EQ(control<QLineEdit>(general, id::kReferenceFrequency)->text(), "427.474");
        EXPECT_EQ(control<QLineEdit>(general, id::kCents)->text(), "0");
        pressOk(sheet);
    }));
    EXPECT_EQ(profileString("General", "Btf", ""), "427.474");
}

TEST_F(ParamSheetTest, CancelAfterChangesLeavesStoreAndProfileAsTheyWere)
{
    // Lists, edits and a radio button are changed across the three pages. Moving on leaves the
    // edits, so the range, for one, has already been taken by its page when Cancel is clicked.
    EXPECT_FALSE(runSheet([](CSfParamSheet *sheet) {
        chooseEntry(control<QComboBox>(page(sheet, id::kSonPage), id::kLfft), 3);
        showTab(sheet, FftTab);
        QWidget *fft = page(sheet, id::kFftPage);
        typeInto(control<QLineEdit>(fft, id::kRange), "33");
        click(control<QRadioButton>(fft, id::kMethodCepSmooth));
        showTab(sheet, GeneralTab);
        QWidget *general = page(sheet, id::kGeneralPage);
        typeInto(control<QLineEdit>(general, id::kCents), "100");
        typeInto(control<QLineEdit>(general, id::kDataLogFile), "other");
        click(buttonNamed(sheet, "Cancel"));
    }));
    EXPECT_TRUE(entries(userFolder()).empty()) << "nothing was written";
    // Loaded from the untouched profile, this gives the values that the sheet's store must still
    // hold.
    const CSfParam fresh;
    EXPECT_EQ(store->sonagramRecord().Lfft, fresh.sonagramRecord().Lfft);
    EXPECT_EQ(store->spectrumRecord().Range, fresh.spectrumRecord().Range);
    EXPECT_EQ(store->spectrumDisplay().Method, fresh.spectrumDisplay().Method);
    EXPECT_EQ(store->generalSettings().Btf, 440.0);
    EXPECT_EQ(store->generalSettings().DataLogFile, "DataLog.txt");
    EXPECT_TRUE(reopened.empty());
}

// Choosing a length shows every control from the page's values again: the
// floor typed before is lost, while range, maximum and cut-off were taken
// when their edits were left.
TEST_F(ParamSheetTest, ChoosingALengthShowsTheOldFloorButKeepsLeftFields)
{
    writeProfileInt("Fft", "Method", 1); // the cut-off is editable
    ASSERT_TRUE(runSheet([](CSfParamSheet *sheet) {
        showTab(sheet, FftTab);
        QWidget *fft = page(sheet, id::kFftPage);
        typeInto(control<QLineEdit>(fft, id::kFloor), "50");
        typeInto(control<QLineEdit>(fft, id::kRange), "60");
        typeInto(control<QLineEdit>(fft, id::kFmax), "5000");
        typeInto(control<QLineEdit>(fft, id::kCepFreq), "700");
        // One step up from 2048 gives 1024. Moving the focus to the list also leaves the cut-off
        // edit, so 700 is taken before the page is shown again.
        chooseEntry(control<QComboBox>(fft, id::kLfft), -1);
        EXPECT_EQ(control<QLineEdit>(fft, id::kFloor)->text(), "70");
        EXPECT_EQ(control<QLineEdit>(fft, id::kRange)->text(), "60");
        EXPECT_EQ(control<QLineEdit>(fft, id::kFmax)->text(), "5000");
        EXPECT_EQ(control<QLineEdit>(fft, id::kCepFreq)->text(), "700");
        EXPECT_EQ(control<QLineEdit>(fft, id::kLwdw)->text(), "1024");
        pressOk(sheet);
    }));
    // OK takes what the edit shows, so the redisplayed 70 is stored and not the typed 50.
    EXPECT_EQ(profileInt("Fft", "Floor", 0), 70);
    EXPECT_EQ(profileInt("Fft", "Range", 0), 60);
    EXPECT_EQ(profileInt("Fft", "Fmax", 0), 5000);
    EXPECT_EQ(profileInt("Fft", "CepFreq", 0), 700);
    EXPECT_EQ(profileInt("Fft", "Lfft", 0), 1024);
}

TEST_F(ParamSheetTest, StandardAndBackRestoresTheCutOff)
{
    writeProfileInt("Fft", "Method", 1);
    ASSERT_TRUE(runSheet([](CSfParamSheet *sheet) {
        showTab(sheet, FftTab);
        QWidget *fft = page(sheet, id::kFftPage);
        auto *cutOff = control<QLineEdit>(fft, id::kCepFreq);
        EXPECT_EQ(cutOff->text(), "500");
        typeInto(cutOff, "650");
        // Twice: the emptied edit must not be taken for a cut-off of 0.
        click(control<QRadioButton>(fft, id::kMethodStandard));
        click(control<QRadioButton>(fft, id::kMethodStandard));
        EXPECT_EQ(cutOff->text(), "");
        EXPECT_TRUE(cutOff->isReadOnly());
        click(control<QRadioButton>(fft, id::kMethodCepSmooth));
        EXPECT_EQ(cutOff->text(), "650");
        EXPECT_FALSE(cutOff->isReadOnly());
        // Ends on Standard with the edit empty, so the 650 found in the profile must come from the
        // value remembered behind the edit.
        click(control<QRadioButton>(fft, id::kMethodStandard));
        pressOk(sheet);
    }));
    EXPECT_EQ(profileInt("Fft", "Method", -1), 0);
    EXPECT_EQ(profileInt("Fft", "CepFreq", 0), 650);
}

TEST_F(ParamSheetTest, AxesAndMethodBecomeFlagWords)
{
    ASSERT_TRUE(runSheet([](CSfParamSheet *sheet) {
        showTab(sheet, FftTab);
        QWidget *fft = page(sheet, id::kFftPage);
        EXPECT_TRUE(control<QRadioButton>(fft, id::kLevelLog)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(fft, id::kFrequencyLin)->isChecked());
        EXPECT_FALSE(control<QRadioButton>(fft, id::kFrequencyBark)->isEnabled());
        EXPECT_FALSE(control<QRadioButton>(fft, id::kMethodMasking)->isEnabled());
        click(control<QRadioButton>(fft, id::kLevelLin));
        // Auto starts checked, so this click clears it; the level axis keeps its own Auto. Auto is
        // the bit 0x10 beside 0x01 for Lin: 0x11 with it, 0x01 without.
        click(control<QAbstractButton>(fft, id::kFrequencyAuto));
        click(control<QRadioButton>(fft, id::kMethodCepSmooth));
        pressOk(sheet);
    }));
    EXPECT_EQ(profileInt("Fft", "YScale", 0), 0x11) << "Lin with Auto";
    EXPECT_EQ(profileInt("Fft", "XScale", 0), 0x01) << "Lin without Auto";
    EXPECT_EQ(profileInt("Fft", "Method", 0), 1);
}

// One bad entry and what OK must do about it: the message shown and the control focused, which
// need not be the one typed into.
struct CheckCase {
    const char *why;
    Tab tab;
    int field;
    const char *text;
    const char *message;
    int focus; // the control that gets the focus
};

// In the third row the maximum becomes 0 and equals the minimum, and the focus goes to the minimum
// field although the maximum was typed. The sonagram page has a fixed minimum, so there the
// maximum gets it.
const CheckCase kChecks[] = {
    {"the fixed sonagram minimum still takes part", SonTab, id::kFmax, "0", "fMin >= fMax", id::kFmax},
    {"minimum above maximum", FftTab, id::kFmin, "9000", "fMin >= fMax", id::kFmin},
    {"equal frequencies", FftTab, id::kFmax, "0", "fMin >= fMax", id::kFmin},
    {"range of zero", FftTab, id::kRange, "0", "Ra <= 0", id::kRange},
    {"range that is no number reads as 0", FftTab, id::kRange, "abc", "Ra <= 0", id::kRange},
    {"negative hop", FftTab, id::kShift, "-5", "Shift <= 0", id::kShift},
};

TEST_F(ParamSheetTest, OkWithABadFieldStaysOpenOnItsTab)
{
    for (const CheckCase &row : kChecks) {
        SCOPED_TRACE(row.why);
        messages.shown.clear();
        // Nothing is stored by a refused OK and the Cancel after it, so each row starts from the
        // same defaults.
        EXPECT_FALSE(runSheet([&row](CSfParamSheet *sheet) {
            const int templateId = row.tab == SonTab ? id::kSonPage : id::kFftPage;
            showTab(sheet, row.tab);
            typeInto(control<QLineEdit>(page(sheet, templateId), row.field), row.text);
            // Leaves the tab with the bad field first; otherwise the check on currentIndex would
            // pass even if OK did not switch back.
            showTab(sheet, GeneralTab);
            pressOk(sheet);
            EXPECT_TRUE(sheet->isVisible());
            EXPECT_EQ(sheet->tabs()->currentIndex(), row.tab);
            EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(page(sheet, templateId), row.focus));
            click(buttonNamed(sheet, "Cancel"));
        }));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, row.message);
        EXPECT_EQ(messages.shown[0].icon, orux::MessageIcon::Information);
        EXPECT_TRUE(entries(userFolder()).empty()) << "nothing was stored";
    }
}

TEST_F(ParamSheetTest, DataLogPathGetsTxtAndTheLogIsReopenedBeforeSaving)
{
    ASSERT_TRUE(runSheet([](CSfParamSheet *sheet) {
        showTab(sheet, GeneralTab);
        // The dot in the folder must not count as an extension; run still gets .txt.
        typeInto(control<QLineEdit>(page(sheet, id::kGeneralPage), id::kDataLogFile), "logs.d/run");
        pressOk(sheet);
    }));
    EXPECT_EQ(profileString("General", "DataLogFile", ""), "logs.d/run.txt");
    ASSERT_EQ(reopened, std::vector<std::string>{"logs.d/run.txt"});
    // An empty string is also the member's initial value; the check on reopened above proves that
    // the callback ran.
    EXPECT_EQ(fileWhenReopened, "") << "General is saved after the log was reopened";
}

TEST_F(ParamSheetTest, BrowsingTakesThePathFolderAndFilterOfTheChooser)
{
    const QString folder = QString::fromStdString(m_home.string());
    // The folder is stored with a trailing slash, while absolutePath() gives it without one.
    writeProfileString("General", "DataLogInitDir", (m_home.string() + "/"));
    ASSERT_TRUE(runSheet([&folder](CSfParamSheet *sheet) {
        showTab(sheet, GeneralTab);
        QWidget *general = page(sheet, id::kGeneralPage);
        // Queued before the click on Browse, which blocks in the chooser's own event loop. The
        // sheet is a modal dialog as well, and the type test keeps it from being taken for the
        // chooser.
        whenModal<QFileDialog>([&folder](QFileDialog *chooser) {
            EXPECT_EQ(chooser->windowTitle(), "Select Data Log File");
            EXPECT_EQ(chooser->directory().absolutePath(), folder);
            EXPECT_EQ(chooser->selectedNameFilter(), "TXT Files (*.txt)") << "patterns hidden";
            EXPECT_EQ(chooser->nameFilters().size(), 4);
            EXPECT_EQ(chooser->defaultSuffix(), "txt");
            // Index 1 here is stored as 2: the profile counts filters from one.
            chooser->selectNameFilter(chooser->nameFilters().at(1));
            chooser->selectFile(folder + "/sheet");
            static_cast<QDialog *>(chooser)->accept(); // protected in QFileDialog
        });
        click(control<QAbstractButton>(general, id::kBrowse));
        // The click has returned, so the chooser is closed and its result is in the edit; sheet
        // was selected without an extension.
        EXPECT_EQ(control<QLineEdit>(general, id::kDataLogFile)->text(), folder + "/sheet.txt");
        pressOk(sheet);
    }));
    EXPECT_EQ(profileString("General", "DataLogFile", ""), m_home.string() + "/sheet.txt");
    EXPECT_EQ(profileString("General", "DataLogInitDir", ""), m_home.string() + "/");
    EXPECT_EQ(profileInt("General", "DataLogFilterNdx", 0), 2);
}

// An emptied field keeps the log where it was; it never becomes a hidden ".txt".
TEST_F(ParamSheetTest, AnEmptiedDataLogFieldKeepsTheOldPath)
{
    ASSERT_TRUE(writeProfileString("General", "DataLogFile", "kept.txt"));
    ASSERT_TRUE(runSheet([](CSfParamSheet *sheet) {
        showTab(sheet, GeneralTab);
        typeInto(control<QLineEdit>(page(sheet, id::kGeneralPage), id::kDataLogFile), "");
        pressOk(sheet);
    }));
    EXPECT_EQ(profileString("General", "DataLogFile", ""), "kept.txt");
    EXPECT_EQ(store->generalSettings().DataLogFile, "kept.txt");
    // The log is reopened on OK even though its path did not change.
    EXPECT_EQ(reopened, std::vector<std::string>{"kept.txt"});
}

// A folder is no data log: OK stays on the page with the message and the
// focus on the path; nothing is stored or reopened.
TEST_F(ParamSheetTest, ADataLogPathNamingAFolderIsRefused)
{
    const std::string folder = m_home.string();
    // The home folder is tried with and without a trailing slash, so the refusal cannot rest on
    // the slash alone.
    for (const std::string &typed : {std::string("logs/"), folder, folder + "/"}) {
        SCOPED_TRACE(typed);
        messages.shown.clear();
        EXPECT_FALSE(runSheet([&typed](CSfParamSheet *sheet) {
            showTab(sheet, GeneralTab);
            QLineEdit *path = control<QLineEdit>(page(sheet, id::kGeneralPage), id::kDataLogFile);
            typeInto(path, typed.c_str());
            // Moves away so that OK has to bring the General tab back.
            showTab(sheet, SonTab);
            pressOk(sheet);
            EXPECT_TRUE(sheet->isVisible());
            EXPECT_EQ(sheet->tabs()->currentIndex(), GeneralTab);
            EXPECT_EQ(QApplication::focusWidget(), path);
            click(buttonNamed(sheet, "Cancel"));
        }));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, QString("\"%1\" is a folder. The data log must be a file.")
                                              .arg(QString::fromStdString(typed)));
        EXPECT_TRUE(reopened.empty());
        // The default none tells a missing entry from one stored empty.
        EXPECT_EQ(profileString("General", "DataLogFile", "none"), "none");
    }
}

struct NameCase {
    const char *path;
    const char *stored;
};

// An extension of another kind or in capitals is kept as typed, so log.csv and c.TXT pass through
// unchanged.
TEST(DataLogFileName, TxtOnlyForAFileNameWithoutExtension)
{
    const NameCase cases[] = {
        {"log", "log.txt"},
        {"log.csv", "log.csv"},
        {"dir.d/log", "dir.d/log.txt"}, // the folder's dot does not count
        {"/tmp/a.b/c.TXT", "/tmp/a.b/c.TXT"},
        {"", ""},           // no name: nothing to give an extension
        {"logs/", "logs/"},
    };
    for (const NameCase &row : cases)
        EXPECT_EQ(dataLogFileName(row.path), row.stored) << row.path;
}

} // namespace
