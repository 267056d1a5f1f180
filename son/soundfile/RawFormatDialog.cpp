/*
 * Builds the raw-format form from an initial format and keeps it open until its entries pass the
 * check. The edits are held in an array in the order of RawField, which lets the constructor, the
 * check and the refocusing after an error share one index. The stored format starts as the initial
 * one and changes only on a successful OK.
 */
#include "RawFormatDialog.h"

#include "MessageBox.h"
#include "SoundFileTexts.h"
#include "resources/son/FileDialogTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

RawFormatDialog::RawFormatDialog(const QString &fileName, const RawFormat &initial, QWidget *parent)
    : QDialog(parent), m_accepted(initial)
{
    using namespace soundfile_text;
    setWindowTitle(QString::fromUtf8(son_file_dialog::kRawCaption));
    auto *form = new QFormLayout(this);
    auto *notRecognised = new QLabel(QString::fromUtf8(son_file_dialog::kRawNotRecognised), this);
    notRecognised->setWordWrap(true);
    form->addRow(notRecognised);
    form->addRow(QString::fromUtf8(kRawFileName), new QLabel(fileName, this));

    const RawFormatInput input = rawFormatInput(initial);
    // Must follow the order of RawField, or a label would stand beside another field's value.
    const char *labels[kRawFieldCount] = {kRawRate, kRawChannels, kRawSampleBytes, kRawDataOffset};
    for (int k = 0; k < kRawFieldCount; ++k) {
        m_fields[k] = new QLineEdit(input.fields[k], this);
        form->addRow(QString::fromUtf8(labels[k]), m_fields[k]);
    }

    auto *order = new QHBoxLayout;
    auto *lsb = new QRadioButton(QString::fromUtf8(kRawLsb), this);
    // Radio buttons with the same parent exclude each other, so the state of this one alone tells
    // the byte order.
    m_msb = new QRadioButton(QString::fromUtf8(kRawMsb), this);
    (initial.msb ? m_msb : lsb)->setChecked(true);
    order->addWidget(lsb);
    order->addWidget(m_msb);
    form->addRow(order);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8(kRawOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QString::fromUtf8(kRawCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &RawFormatDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RawFormatDialog::reject);
    form->addRow(buttons);
}

void RawFormatDialog::accept()
{
    RawFormatInput input;
    for (int k = 0; k < kRawFieldCount; ++k)
        input.fields[k] = m_fields[k]->text();
    input.msb = m_msb->isChecked();
    // On a problem m_accepted keeps its previous values and the dialog stays open, with the faulty
    // text selected so that typing replaces it.
    if (const auto problem = checkRawFormat(input, m_accepted)) {
        orux::messageBox(problem->message, orux::MessageIcon::Warning);
        QLineEdit *edit = field(problem->field);
        edit->setFocus();
        edit->selectAll();
        return;
    }
    // The base class closes the dialog with the Accepted result that exec() returns.
    QDialog::accept();
}
