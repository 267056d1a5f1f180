/*
 * Runs the dialog on a copy, so the caller's values change only after OK.
 */
#include "RunTaskDialog.h"

#include "CSfTaskDialog.h"

bool runTaskDialog(QWidget *parent, TaskDialogValues &values)
{
    CSfTaskDialog dialog(values, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values = dialog.values();
    return true;
}
