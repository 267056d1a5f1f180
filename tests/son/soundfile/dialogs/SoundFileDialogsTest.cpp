// The sound-file chooser and the raw-format dialog as CSfHead shows them:
// the chooser's filters (all sound files first) and the folder and filter it
// remembers (the file
// dialog's answer set in place of a user's clicks), and the raw-format
// dialog typed into with real key and mouse events.
#include "CKVRegistry.h"
#include "CSfHead.h"
#include "ConfigHome.h"
#include "DialogDriver.h"
#include "RawFormatDialog.h"
#include "SoundFileTexts.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <filesystem>
#include <string>

namespace {

using soundfile_text::kChooserKey;
using soundfile_text::kFilterIndexValue;
using soundfile_text::kInitialDirValue;

// The patterns of a filter in Qt's form: those in its last parentheses.
QStringList patternsOf(const QString &filter)
{
    const qsizetype open = filter.lastIndexOf(u'(');
    return filter.mid(open + 1, filter.size() - open - 2).split(u' ', Qt::SkipEmptyParts);
}

class SoundFileDialogs : public ConfigHome {
protected:
    void SetUp() override
    {
        ConfigHome::SetUp();
        m_folder = m_home / "sounds";
        std::filesystem::create_directories(m_folder);
    }

    // A headerless file of bytes zero bytes in the sound folder.
    QString rawFile(const char *name, std::size_t bytes)
    {
        writeFile(m_folder / name, std::string(bytes, '\0'));
        return QString::fromStdString((m_folder / name).string());
    }

    QString folder() const { return QString::fromStdString(m_folder.string()); }

    static QString storedText(const char *name)
    {
        CKVRegistry key;
        QString text;
        return key.OpenCreate(orux::settings::Hive::CurrentUser, kChooserKey) && key.GetStringValue(text, name)
                   ? text
                   : QStringLiteral("<missing>");
    }

    static long long storedNumber(const char *name)
    {
        CKVRegistry key;
        uint32_t value = 0;
        return key.OpenCreate(orux::settings::Hive::CurrentUser, kChooserKey) && key.GetDWORDValue(&value, name)
                   ? static_cast<long long>(value)
                   : -1;
    }

    std::filesystem::path m_folder;
    CSfHead head; // with the Qt dialogs
    MessageLog messages;
};

TEST_F(SoundFileDialogs, ChooserShowsItsFiltersAndRemembersFolderAndFilter)
{
    const QString path = rawFile("voice.pcm", 64);
    const QString folder = this->folder();
    whenModal<QFileDialog>([&](QFileDialog *chooser) {
        EXPECT_EQ(chooser->windowTitle(), "Select Sound File");
        EXPECT_EQ(chooser->directory().absolutePath(), QDir::currentPath()) << "a fresh profile starts in ./";
        auto *types = chooser->findChild<QComboBox *>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        QStringList shown;
        for (int k = 0; k < types->count(); ++k)
            shown << types->itemText(k);
        // Stored filter indices of earlier versions keep naming the same
        // entries: newer formats only follow "All Files".
        EXPECT_EQ(shown, QStringList({"All Sound Files (*.wav;*.aif;*.aiff;*.au;*.snd;*.raw;*.pcm;*.aifc;*.rf64;*.bw64;"
                                      "*.w64;*.flac;*.ogg;*.oga;*.opus;*.mp3)",
                                      "Wave Files (*.wav)", "AIFF Files (*.aif;*.aiff)", "Sun/NeXT Files (*.au:*.snd)",
                                      "Raw Files (*.raw:*.pcm)", "All Files(*.*)", "AIFF-C Files (*.aifc)",
                                      "RF64/Wave64 Files (*.rf64;*.bw64;*.w64)", "FLAC Files (*.flac)",
                                      "Ogg Files (*.ogg;*.oga;*.opus)", "MP3 Files (*.mp3)"}));
        EXPECT_EQ(types->currentIndex(), 0) << "all sound files first";
        // The first filter takes every file that one of the format filters takes.
        const QStringList filters = chooser->nameFilters();
        const QStringList all = patternsOf(filters.first());
        for (const QString &filter : filters.mid(1)) {
            if (filter.startsWith("All Files"))
                continue;
            for (const QString &pattern : patternsOf(filter))
                EXPECT_TRUE(all.contains(pattern)) << pattern.toStdString();
        }
        chooser->selectNameFilter(chooser->nameFilters().at(4));
        chooser->setDirectory(folder);
        typeInto(chooser->findChild<QLineEdit *>("fileNameEdit"), "voice.pcm");
        static_cast<QDialog *>(chooser)->accept(); // protected in QFileDialog
    });
    ASSERT_TRUE(head.chooseFile());
    EXPECT_EQ(QString::fromUtf8(head.record().name), path);
    EXPECT_EQ(storedText(kInitialDirValue), folder + "/");
    EXPECT_EQ(storedNumber(kFilterIndexValue), 5);

    whenModal<QFileDialog>([&](QFileDialog *chooser) {
        EXPECT_EQ(chooser->directory().absolutePath(), folder);
        EXPECT_EQ(chooser->selectedNameFilter(), "Raw Files (*.raw:*.pcm)");
        chooser->reject();
    });
    EXPECT_FALSE(head.chooseFile());
    EXPECT_EQ(storedText(kInitialDirValue), folder + "/");
    EXPECT_EQ(storedNumber(kFilterIndexValue), 5);
}

// 16000 Hz, one channel of two bytes after 100 bytes of header, most
// significant byte first, in a file of 32100 bytes; on the way the two
// rules that keep the dialog open.
TEST_F(SoundFileDialogs, RawDialogKeepsBadFieldsAndTakesGoodOnes)
{
    const QString path = rawFile("take.pcm", 32100);
    head.applyDefaults();
    ASSERT_TRUE(head.setFileName(path));
    whenModal<RawFormatDialog>([&](RawFormatDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Raw Sample Format");
        EXPECT_NE(buttonNamed(dialog, "Cancel"), nullptr);
        bool nameShown = false;
        bool reasonShown = false;
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            nameShown = nameShown || label->text() == path;
            reasonShown = reasonShown || (label->text().contains("not recognised as a sound file") &&
                                          label->text().contains("read as raw samples"));
        }
        EXPECT_TRUE(nameShown);
        EXPECT_TRUE(reasonShown) << "the dialog says why it is shown";
        const char *initial[] = {"44100", "2", "2", "0"};
        for (int k = 0; k < kRawFieldCount; ++k)
            EXPECT_EQ(dialog->field(static_cast<RawField>(k))->text(), initial[k]);
        EXPECT_FALSE(dialog->msbButton()->isChecked()) << "LSB first";

        typeInto(dialog->field(RawField::Rate), "16000");
        typeInto(dialog->field(RawField::SampleBytes), "5");
        click(buttonNamed(dialog, "OK"));
        EXPECT_TRUE(dialog->isVisible()) << "5 bytes per sample";
        EXPECT_EQ(QApplication::focusWidget(), dialog->field(RawField::SampleBytes));

        typeInto(dialog->field(RawField::SampleBytes), "2");
        typeInto(dialog->field(RawField::Channels), "0");
        click(buttonNamed(dialog, "OK"));
        EXPECT_TRUE(dialog->isVisible()) << "no channel";

        typeInto(dialog->field(RawField::Channels), "1");
        typeInto(dialog->field(RawField::DataOffset), "100");
        click(dialog->msbButton());
        click(buttonNamed(dialog, "OK"));
    });
    ASSERT_TRUE(head.openFile());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Please enter an integer between 1 and 4.");
    EXPECT_EQ(messages.shown[1].text, "Please enter an integer between 1 and 65535.");
    const SfRecord &rec = head.record();
    EXPECT_EQ(rec.sr, 16000);
    EXPECT_EQ(rec.nch, 1);
    EXPECT_EQ(rec.bpf, 2);
    EXPECT_EQ(rec.len, 16000u);
    EXPECT_EQ(rec.fmt, 5);
}

TEST_F(SoundFileDialogs, CancelledRawDialogClosesTheFile)
{
    head.applyDefaults();
    ASSERT_TRUE(head.setFileName(rawFile("noise.raw", 400)));
    whenModal<RawFormatDialog>([](RawFormatDialog *dialog) { click(buttonNamed(dialog, "Cancel")); });
    EXPECT_FALSE(head.openFile());
    EXPECT_EQ(head.record().fd, -1);
}

} // namespace
