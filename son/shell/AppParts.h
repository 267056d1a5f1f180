// The parts of the analysis program that are made outside the shell and
// handed to the application object: the analysis windows' templates, the
// head window, the dialogs of other subsystems and the file choosers. The
// program cannot start without a head window; without templates no analysis
// window opens. An empty chooser falls back to Qt's; an empty dialog hook
// leaves its command disabled.
#pragma once

#include "AnalysisTemplates.h"
#include "HeadWindowPort.h"
#include "SfFileDialogs.h"
#include "ShellDialogHooks.h"
#include "ValueExport.h"
#include "WindowPicture.h"

#include <memory>

struct AppParts {
    AnalysisTemplatesFactory templates;
    HeadWindowFactory headWindow;
    ShellDialogHooks dialogs;
    // The sound-file chooser and raw-format dialog of every opened file.
    std::shared_ptr<SfFileDialogs> soundFileDialogs;
    // The chooser of "save picture" (Ctrl+B).
    BitmapPathChooser bitmapChooser;
    // The chooser of "Export Values...".
    ValuesPathChooser valuesChooser;
};
