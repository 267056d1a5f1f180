/*
 * Builds the three tabs and steers them by one shown flag per tab index: a tab change sets the
 * flag, accept() checks the flagged pages and values() reads them. Flags, pages and the order of
 * the addTab() calls must therefore stay in step. The pages live as long as the sheet, so values()
 * still works after the dialog has closed.
 */
#include "CSfParamSheet.h"

#include "CSfParamFftPage.h"
#include "CSfParamGenPage.h"
#include "MessageBox.h"
#include "resources/son/SheetIds.h"
#include "resources/son/SheetTexts.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace son_sheet_text;

CSfParamSheet::CSfParamSheet(const SfSheetValues &values, QWidget *parent) : QDialog(parent), m_given(values)
{
    setWindowTitle(QString::fromUtf8(kCaption));
    auto *column = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_son = new CSfParamFftPage(son_sheet_id::kSonPage, values.son, m_tabs);
    m_fft = new CSfParamFftPage(son_sheet_id::kFftPage, values.fft, m_tabs);
    m_general = new CSfParamGenPage(values.general, m_tabs);
    m_tabs->addTab(m_son, QString::fromUtf8(kTabSon));
    m_tabs->addTab(m_fft, QString::fromUtf8(kTabFft));
    m_tabs->addTab(m_general, QString::fromUtf8(kTabGeneral));
    column->addWidget(m_tabs);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8(kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QString::fromUtf8(kCancel), QDialogButtonBox::RejectRole);
    column->addWidget(buttons);

    // Connected after the tabs are added, so the first page becoming current during addTab() does
    // not reach tabShown(); m_shown[0] starts out true instead.
    connect(m_tabs, &QTabWidget::currentChanged, this, &CSfParamSheet::tabShown);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSfParamSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSfParamSheet::reject);
}

void CSfParamSheet::tabShown(int index)
{
    // Qt reports -1 when no tab is current, which would index before the array.
    if (index >= 0 && index < 3)
        m_shown[index] = true;
}

SfSheetValues CSfParamSheet::values()
{
    SfSheetValues values = m_given;
    if (m_shown[0])
        values.son = m_son->takeValues();
    if (m_shown[1])
        values.fft = m_fft->takeValues();
    if (m_shown[2])
        values.general = m_general->takeValues();
    return values;
}

void CSfParamSheet::accept()
{
    const std::pair<QWidget *, std::optional<SheetProblem>> checks[] = {
        {m_son, m_shown[0] ? m_son->check() : std::nullopt},
        {m_fft, m_shown[1] ? m_fft->check() : std::nullopt},
        {m_general, m_shown[2] ? m_general->check() : std::nullopt},
    };
    for (const auto &[page, problem] : checks) {
        if (!problem)
            continue;
        // The page comes forward first, since a field on a hidden tab cannot hold the keyboard
        // focus. Returning without QDialog::accept() keeps the sheet open.
        m_tabs->setCurrentWidget(page);
        orux::messageBox(problem->message, orux::MessageIcon::Information);
        problem->focus->setFocus();
        return;
    }
    QDialog::accept();
}
