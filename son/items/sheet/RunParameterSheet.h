// The "&Analysis" command of the "&Options" menu: the parameter sheet
// filled from the settings store; OK writes the edited values into the
// store and the profile. UI thread only.
#pragma once

#include "SheetExchange.h"

class CSfParam;
class QWidget;

// Shows the sheet modally over parent. On OK writes store (see
// acceptSheetValues; reopenDataLog is told the data log's new path) and
// returns true; Cancel leaves store and profile untouched and returns false.
bool runParameterSheet(QWidget *parent, CSfParam &store, const DataLogReopen &reopenDataLog);
