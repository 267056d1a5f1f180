/*
 * Edits a region held in frames through three time texts. Leaving a field compares its text with
 * the one last shown, converts a changed one to frames, applies the rule of that field to m_values
 * and rewrites all three texts. The frames in m_values are the real state and the texts only a
 * rounded view of them, so m_shown must be updated with every setText().
 */
#include "CSfTaskDialog.h"

#include "SheetFields.h"
#include "TaskRegionRules.h"
#include "resources/son/TaskDialogTexts.h"
#include "toolkit/TimeNotation.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace son_task_dialog;

CSfTaskDialog::CSfTaskDialog(const TaskDialogValues &values, QWidget *parent) : QDialog(parent), m_values(values)
{
    setObjectName(QString::number(kTemplate));
    setWindowTitle(QString::fromUtf8(kCaption));
    auto *form = new QFormLayout(this);
    const int ids[FieldCount] = {kStart, kEnd, kLength};
    const char *labels[FieldCount] = {kStartLabel, kEndLabel, kLengthLabel};
    for (int field = Start; field < FieldCount; ++field) {
        m_edits[field] = numbered(new QLineEdit(this), ids[field]);
        form->addRow(QString::fromUtf8(labels[field]), m_edits[field]);
        // editingFinished comes on Enter too, before the default button.
        connect(m_edits[field], &QLineEdit::editingFinished, this,
                [this, field] { leave(static_cast<Field>(field)); });
    }
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8(kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QString::fromUtf8(kCancel), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSfTaskDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSfTaskDialog::reject);
    showRegion();
}

QString CSfTaskDialog::timeText(std::int64_t frames) const
{
    // A negative length is shown with its sign, which the time reader takes
    // back.
    const double seconds = m_values.sr > 0.0f ? static_cast<double>(frames) / m_values.sr : 0.0;
    return QString::fromStdString(sfSecondsToTime(seconds, kTimeStyle));
}

void CSfTaskDialog::showRegion()
{
    // setText() does not emit editingFinished, so refreshing the fields from leave() does not call
    // leave() again.
    const std::int64_t frames[FieldCount] = {m_values.start, m_values.end, m_values.length};
    for (int field = Start; field < FieldCount; ++field) {
        m_shown[field] = timeText(frames[field]);
        m_edits[field]->setText(m_shown[field]);
    }
}

void CSfTaskDialog::leave(Field field)
{
    // Reading back a shown text would round the region to milliseconds.
    const QString text = m_edits[field]->text();
    // At 44100 frames per second, frame 100 lies at 2.27 ms; read back from a text of 2 ms it
    // would become frame 88.
    if (text == m_shown[field])
        return;
    const std::int32_t frames = sfTimeToFrames(text.toStdString(), m_values.sr);
    switch (field) {
    // With start 1000, length 500 and maximum 10000, a typed start of 9800 becomes 9500, and the
    // end 10000.
    case Start: leaveTaskStart(m_values, frames); break;
    case End: leaveTaskEnd(m_values, frames); break;
    default: leaveTaskLength(m_values, frames); break;
    }
    showRegion();
}

void CSfTaskDialog::accept()
{
    for (int field = Start; field < FieldCount; ++field)
        leave(static_cast<Field>(field));
    // The order is settled only here, so an end before the start survives while editing: 500 to
    // 200 becomes 200 to 500, length 300.
    orderTaskRegion(m_values);
    QDialog::accept();
}
