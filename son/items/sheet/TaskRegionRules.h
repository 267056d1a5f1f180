// What leaving a field of the task dialog does to its region: the typed
// field is kept within the file's bounds (minimum ... maximum) and the other
// two follow. Typed values are frames. Pure functions; any thread.
#pragma once

#include "TaskDialogValues.h"

// "Start:" left with start typed: the length is kept, the start moved so the
// region stays within the bounds, the end follows (never past maximum).
void leaveTaskStart(TaskDialogValues &values, std::int32_t start);

// "End:" left with end typed: an end outside the bounds becomes maximum; the
// length follows.
void leaveTaskEnd(TaskDialogValues &values, std::int32_t end);

// "Length:" left with length typed: an end it would put outside the bounds
// becomes maximum, and the length the rest of the file from the start.
void leaveTaskLength(TaskDialogValues &values, std::int32_t length);

// A region typed with its end before its start is turned round, so that
// callers always get start <= end; the length follows.
void orderTaskRegion(TaskDialogValues &values);
