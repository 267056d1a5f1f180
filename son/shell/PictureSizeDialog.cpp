/*
 * Asks for a picture's width and height in two text fields and hands back a size only when both
 * sides pass the same limits. askPictureSize picks the starting size, runs the dialog modally and
 * stores an accepted size in the profile, where the next call looks first. Inside the dialog,
 * accept() reads each field through readSide, and a refused field keeps the dialog open.
 */
#include "PictureSizeDialog.h"

#include "MessageBox.h"
#include "Profile.h"
#include "resources/son/NumberFieldTexts.h"
#include "resources/son/PictureTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace son_picture_text;

namespace {

bool withinLimits(int side) { return side >= kMinSide && side <= kMaxSide; }

} // namespace

PictureSizeDialog::PictureSizeDialog(QSize initial, QWidget *parent)
    : QDialog(parent), m_width(new QLineEdit(QString::number(initial.width()), this)),
      m_height(new QLineEdit(QString::number(initial.height()), this)), m_chosen(initial)
{
    setWindowTitle(QString::fromUtf8(kSizeCaption));
    auto *form = new QFormLayout(this);
    form->addRow(QString::fromUtf8(kWidthLabel), m_width);
    form->addRow(QString::fromUtf8(kHeightLabel), m_height);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8(kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QString::fromUtf8(kCancel), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PictureSizeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PictureSizeDialog::reject);
    m_width->setFocus();
    m_width->selectAll();
}

std::optional<int> PictureSizeDialog::readSide(QLineEdit *field)
{
    using namespace son_number_field;
    bool whole = false;
    // toInt also clears whole when the digits overflow an int, so 99999999999 gets the plain
    // integer message and not the one naming the range.
    const int number = field->text().trimmed().toInt(&whole);
    if (whole && withinLimits(number))
        return number;
    orux::messageBox(whole ? QString::fromUtf8(kEnterIntegerBetween).arg(kMinSide).arg(kMaxSide)
                           : QString::fromUtf8(kEnterInteger),
                     orux::MessageIcon::Warning);
    field->setFocus();
    field->selectAll();
    return std::nullopt;
}

void PictureSizeDialog::accept()
{
    const std::optional<int> width = readSide(m_width);
    if (!width)
        return;
    const std::optional<int> height = readSide(m_height);
    if (!height)
        return;
    // Set only after both sides have passed, so a good width followed by a bad height leaves the
    // earlier size in place.
    m_chosen = QSize(*width, *height);
    QDialog::accept();
}

std::optional<QSize> askPictureSize(QWidget &window)
{
    using namespace orux::settings;
    // Clamped so that the proposal can be accepted as it stands: a window wider than kMaxSide
    // starts at kMaxSide.
    const QSize own(std::clamp(window.width(), kMinSide, kMaxSide), std::clamp(window.height(), kMinSide, kMaxSide));
    const QSize last(profileInt(kSection, kWidthValue, 0), profileInt(kSection, kHeightValue, 0));
    // One side outside the limits discards the whole stored size, so a stored width is never
    // paired with the window's height.
    PictureSizeDialog dialog(withinLimits(last.width()) && withinLimits(last.height()) ? last : own, &window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QSize chosen = dialog.chosen();
    writeProfileInt(kSection, kWidthValue, chosen.width());
    writeProfileInt(kSection, kHeightValue, chosen.height());
    return chosen;
}
