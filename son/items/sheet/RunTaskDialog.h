// The "&Task" commands of the head bar and the views: the task dialog over
// a region of a sound file. UI thread only.
#pragma once

#include "TaskDialogValues.h"

class QWidget;

// Shows the task dialog modally over parent with values (see
// taskDialogValues). On OK writes the accepted region (start <= end) into
// values and returns true; on Cancel values stay as they were.
bool runTaskDialog(QWidget *parent, TaskDialogValues &values);
