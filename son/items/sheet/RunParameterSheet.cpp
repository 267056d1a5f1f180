/*
 * Runs the sheet on a copy of the store's values and writes them back only after OK.
 */
#include "RunParameterSheet.h"

#include "CSfParamSheet.h"

bool runParameterSheet(QWidget *parent, CSfParam &store, const DataLogReopen &reopenDataLog)
{
    CSfParamSheet sheet(sheetValuesOf(store), parent);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    acceptSheetValues(sheet.values(), store, reopenDataLog);
    return true;
}
