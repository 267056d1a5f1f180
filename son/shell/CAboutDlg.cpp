/*
 * Lays out the about box as a grid of three columns: icon, text lines and OK button.
 */
#include "CAboutDlg.h"

#include "resources/son/CommandIds.h"
#include "resources/son/ShellTexts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kIconSize = 32; // pixels
}

CAboutDlg::CAboutDlg(QWidget *parent) : BaseDialog(son_id::kAboutDialog, parent)
{
    using namespace son_shell_text;
    setWindowTitle(QString::fromUtf8(kAboutCaption));
    // Made without a parent; adding it to the grid, which is installed on this dialog, gives it
    // one.
    auto *icon = new QLabel;
    icon->setPixmap(windowIcon().pixmap(kIconSize, kIconSize));
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(QString::fromUtf8(kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    // One version line plus the maker's lines: three of those give 4, so icon and button span rows
    // 0 to 3. Row 0 holds the version, hence the k - 1 below.
    const int lines = 1 + int(std::size(kAboutMakerLines));
    grid->addWidget(icon, 0, 0, lines, 1, Qt::AlignTop);
    grid->addWidget(new QLabel(QString::fromUtf8(kAboutVersion)), 0, 1);
    for (int k = 1; k < lines; ++k)
        grid->addWidget(new QLabel(QString::fromUtf8(kAboutMakerLines[k - 1])), k, 1);
    grid->addWidget(buttons, 0, 2, lines, 1, Qt::AlignTop);
    // Ties the dialog to the layout's size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}
