// The dialogs that the shell's commands open but that live elsewhere: the
// parameter sheet ("&Analysis", 32772), the play options ("&Play", 32790) and
// the task dialog ("&Task" of the head, 32792, and of the views, 32791). A
// command whose hook is empty is shown disabled. UI thread only; each hook
// runs its dialog modally.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class QWidget;
class CSfParam;
class CSfPlay;

// The values the task dialog is filled with and gives back, frames at sr.
struct TaskRegion {
    float sr = -1.0f;           // frames per second of the sound file
    std::int32_t minimum = -1;  // first allowed frame (callers pass 0)
    std::int32_t maximum = -1;  // last allowed frame (the file length)
    std::int32_t spare = -1;    // the file length again; not read
    std::int32_t start = -1;    // the region
    std::int32_t end = -1;
    std::int32_t length = -1;   // end - start
};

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
