// The raw-format dialog as a user meets it: OK with a bad field keeps it
// open with the rule's message, OK with good fields closes it with them.
#include "RawFormatDialog.h"
#include "TestStubs.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The message is compared only for rows that are not accepted, so the good row can leave it null.
struct DialogCase {
    const char *why;
    const char *sampleBytes;
    const char *channels;
    bool accepted;
    const char *message;
};

const DialogCase kCases[] = {
    {"5 bytes per sample keeps the dialog open", "5", "2", false, "Please enter an integer between 1 and 4."},
    {"0 channels keeps the dialog open", "2", "0", false, "Please enter an integer between 1 and 65535."},
    {"good fields close it", "2", "1", true, nullptr},
};

TEST(RawFormatDialog, OkChecksTheFields)
{
    for (const DialogCase &row : kCases) {
        SCOPED_TRACE(row.why);
        // A new recorder for each row starts with an empty list, so the count below belongs to
        // this row alone.
        MessageRecorder messages;
        RawFormatDialog dialog("/tmp/x.pcm", RawFormat{44100, 2, 2, 0, false});
        EXPECT_EQ(dialog.windowTitle(), "Raw Sample Format");
        EXPECT_FALSE(dialog.msbButton()->isChecked()) << "LSB preselected";
        dialog.field(RawField::SampleBytes)->setText(row.sampleBytes);
        dialog.field(RawField::Channels)->setText(row.channels);
        dialog.field(RawField::DataOffset)->setText("100");
        // Offset and byte order now differ from what the dialog was given, so the accepted format
        // must come from the fields. The rate is left alone and has to come through as 44100.
        dialog.msbButton()->setChecked(true);
        // The dialog must be visible before accept is called, since a dialog never shown would
        // look closed in every row.
        dialog.show();
        dialog.accept();
        EXPECT_EQ(dialog.isVisible(), !row.accepted);
        if (row.accepted) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(messages.shown.empty());
            const RawFormat f = dialog.accepted();
            EXPECT_EQ(f.sr, 44100);
            EXPECT_EQ(f.nch, 1);
            EXPECT_EQ(f.bps, 2);
            EXPECT_EQ(f.ofs, 100);
            EXPECT_TRUE(f.msb);
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, row.message);
        }
    }
}

} // namespace

// Widgets need a QApplication that exists before them and outlives them, so this program creates
// one before any test runs.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
