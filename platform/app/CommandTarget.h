// Command routing of the windowed programs: objects that carry out menu,
// toolbar and accelerator commands by number. A command goes to the first
// target in the routing chain that handles it (the active view, its
// document, its frame, the main window, the application); a command that no
// target handles is shown disabled. UI thread only.
#pragma once

namespace orux {

// What a target says about one command.
struct CommandState {
    bool enabled = true;
    bool checkable = false; // shows a check mark or radio mark
    bool checked = false;
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // True when this target handles id; then state tells how it is shown.
    // state arrives with its defaults (enabled, not checkable).
    virtual bool commandState(int id, CommandState &state) = 0;

    // Carries out id when this target handles it and it is enabled; true
    // when handled.
    virtual bool runCommand(int id) = 0;
};

} // namespace orux
