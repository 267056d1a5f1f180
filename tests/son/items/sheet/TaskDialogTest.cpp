// The task dialog with typed times: leaving a field keeps the region within
// the file, OK hands back the region the fields show.
#include "CSfTaskDialog.h"
#include "DialogDriver.h"
#include "RunTaskDialog.h"
#include "resources/son/TaskDialogTexts.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace id = son_task_dialog;

namespace {

// Frames and seconds convert by 44100: half a second is 22050 frames, a quarter is 11025.
constexpr float kRate = 44100.0f;
constexpr std::int32_t kFileFrames = 44100; // one second

struct LeaveCase {
    const char *why;
    std::int32_t start; // the region the dialog opens with
    std::int32_t end;
    int field;
    const char *typed;
    // What the three fields show after leaving, and the region OK gives.
    const char *shown[3];
    std::int32_t acceptedStart;
    std::int32_t acceptedEnd;
};

// First row: 0.8 s is frame 35280, and with the length of 22050 the region would end at 57330,
// past 44100; so the start moves back to 22050. In the frames row, 100 / 44100 is 0.00227 s, shown
// as 0.002s, yet OK gives 100 and not the 88 that 0.002 s would make. In the last row the end
// falls at 22050 - 11025 = 11025, and OK swaps the two ends.
const LeaveCase kLeaveCases[] = {
    {"a start past the room left keeps the length", 0, 22050, id::kStart, "0.8s",
     {"0.500s", "1.000s", "0.500s"}, 22050, 44100},
    {"an end beyond the file becomes the file end", 11025, 22050, id::kEnd, "2s",
     {"0.250s", "1.000s", "0.750s"}, 11025, 44100},
    {"a length passing the file end takes the rest of the file", 11025, 22050, id::kLength, "1s",
     {"0.250s", "1.000s", "0.750s"}, 11025, 44100},
    {"a start in frames, not rounded to the shown milliseconds", 0, 22050, id::kStart, "100f",
     {"0.002s", "0.502s", "0.500s"}, 100, 22150},
    {"an end before the start is turned round on OK", 11025, 22050, id::kEnd, "0.1s",
     {"0.250s", "0.100s", "-0.150s"}, 4410, 11025},
    {"a negative length likewise", 22050, 33075, id::kLength, "-0.25s",
     {"0.500s", "0.250s", "-0.250s"}, 11025, 22050},
};

TEST(TaskDialog, LeavingAFieldKeepsTheRegionInTheFile)
{
    for (const LeaveCase &row : kLeaveCases) {
        SCOPED_TRACE(row.why);
        TaskDialogValues values = taskDialogValues(kRate, kFileFrames, row.start, row.end);
        whenModal<CSfTaskDialog>([&row](CSfTaskDialog *dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Task");
            typeInto(control<QLineEdit>(dialog, row.field), row.typed);
            // Tab leaves the edit, which is what makes the dialog work out the other two fields.
            pressTab();
            const int fields[] = {id::kStart, id::kEnd, id::kLength};
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(control<QLineEdit>(dialog, fields[k])->text(), row.shown[k]) << fields[k];
            click(buttonNamed(dialog, "OK"));
        });
        ASSERT_TRUE(runTaskDialog(nullptr, values));
        EXPECT_EQ(values.start, row.acceptedStart);
        EXPECT_EQ(values.end, row.acceptedEnd);
        // After the swap the length is positive again, even where the field showed a negative one.
        EXPECT_EQ(values.length, row.acceptedEnd - row.acceptedStart);
    }
}

TEST(TaskDialog, TypingAloneChangesNothingUntilTheFieldIsLeft)
{
    TaskDialogValues values = taskDialogValues(kRate, kFileFrames, 0, 22050);
    whenModal<CSfTaskDialog>([](CSfTaskDialog *dialog) {
        typeInto(control<QLineEdit>(dialog, id::kStart), "0.8s");
        EXPECT_EQ(control<QLineEdit>(dialog, id::kEnd)->text(), "0.500s");
        // Not even the start itself is taken while the edit has the focus.
        EXPECT_EQ(dialog->values().start, 0);
        // Enter leaves the field and then presses OK.
        QTest::keyClick(control<QLineEdit>(dialog, id::kStart), Qt::Key_Return);
    });
    ASSERT_TRUE(runTaskDialog(nullptr, values));
    // Same result as the first leave case, so Enter took the typed start before OK ended the
    // dialog.
    EXPECT_EQ(values.start, 22050);
    EXPECT_EQ(values.end, 44100);
}

TEST(TaskDialog, CancelLeavesTheValues)
{
    TaskDialogValues values = taskDialogValues(kRate, kFileFrames, 0, 22050);
    whenModal<CSfTaskDialog>([](CSfTaskDialog *dialog) {
        typeInto(control<QLineEdit>(dialog, id::kStart), "0.1s");
        // Leaves the field, so the dialog has taken the new start itself; Cancel must keep it from
        // the caller's values.
        pressTab();
        click(buttonNamed(dialog, "Cancel"));
    });
    EXPECT_FALSE(runTaskDialog(nullptr, values));
    EXPECT_EQ(values.start, 0);
    EXPECT_EQ(values.end, 22050);
}

} // namespace
