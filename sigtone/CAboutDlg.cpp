/*
 * Lays out the about box in the constructor: the parent's window icon at the left, two lines of
 * text in the middle and an OK button at the right, which closes the dialog through accept().
 */
#include "sigtone/CAboutDlg.h"

#include "resources/sigtone/SigtoneIds.h"
#include "resources/sigtone/SigtoneTexts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace sigtone {

namespace {
constexpr int kIconSize = 32; // pixels
}

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QString::number(sigtone_id::kAboutDialog));
    setWindowTitle(QString::fromUtf8(sigtone_text::kAboutCaption));
    auto *icon = new QLabel;
    // Without a parent the icon is null, its pixmap is empty and the label shows nothing.
    const QIcon windowIcon = parent ? parent->windowIcon() : QIcon();
    icon->setPixmap(windowIcon.pixmap(kIconSize, kIconSize));
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(QString::fromUtf8(sigtone_text::kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(new QLabel(QString::fromUtf8(sigtone_text::kAboutVersion)), 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(sigtone_text::kAboutPurpose)), 1, 1);
    grid->addWidget(buttons, 0, 2, 2, 1, Qt::AlignTop);
    // The layout holds the dialog at its size hint, so it cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace sigtone
