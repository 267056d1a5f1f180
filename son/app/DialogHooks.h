// The dialogs of the analysis settings, the play options and the task
// region, handed to the shell as its hooks.
#pragma once

#include "ShellDialogHooks.h"

ShellDialogHooks programDialogs();
