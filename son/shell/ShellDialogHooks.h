// The dialogs that the shell's commands open but that live elsewhere: the
// parameter sheet ("&Analysis", 32772), the play options ("&Play", 32790) and
// the task dialog ("&Task" of the head, 32792, and of the views, 32791). A
// command whose hook is empty is shown disabled. UI thread only; each hook
// runs its dialog modally.
#pragma once

#include "TaskRegion.h"

#include <functional>
#include <string>

class QWidget;
class CSfParam;
class CSfPlay;

// Reopens the program's data log at path (UTF-8); false when it stays closed.
using DataLogReopen = std::function<bool(const std::string &path)>;

struct ShellDialogHooks {
    // Shows the parameter sheet filled from store; on OK writes the store
    // and the profile, calling reopenDataLog with the new data-log path
    // before it saves "General". 1 when accepted.
    std::function<int(QWidget *parent, CSfParam &store, const DataLogReopen &reopenDataLog)> runSheet;
    // Shows the play options of player; on OK sets and saves its settings.
    std::function<void(QWidget *parent, CSfPlay &player)> playOptions;
    // Shows region; on OK its start and end hold the accepted frames and
    // true is returned.
    std::function<bool(QWidget *parent, TaskRegion &region)> task;
};
