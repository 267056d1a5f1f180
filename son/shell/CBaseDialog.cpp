/*
 * Gives derived dialogs their number, object name and icon before their own constructors run.
 */
#include "CBaseDialog.h"

#include "ShellIcons.h"

CBaseDialog::CBaseDialog(int templateId, QWidget *parent) : QDialog(parent), m_templateId(templateId)
{
    setObjectName(QString::number(templateId));
    setWindowIcon(appIcon());
}
