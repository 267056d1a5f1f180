/*
 * Gives a dialog its template number and the application icon as set at construction.
 */
#include "BaseDialog.h"

#include <QApplication>

namespace orux {

BaseDialog::BaseDialog(int templateId, QWidget *parent) : QDialog(parent), m_templateId(templateId)
{
    setObjectName(QString::number(templateId));
    setWindowIcon(QApplication::windowIcon());
}

} // namespace orux
