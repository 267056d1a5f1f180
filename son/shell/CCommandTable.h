// The program's commands as actions: one QAction per command number of the
// command table, with its menu text, status-bar prompt, tooltip and
// accelerators. Triggering an action routes its number along the chain of
// command targets (active view first, application last); refresh() enables,
// disables and checks every action the same way, so a command that no
// target handles shows disabled. UI thread only.
#pragma once

#include "CommandTarget.h"

#include <QHash>

#include <functional>
#include <vector>

class QAction;
class QWidget;

class CCommandTable {
public:
    // The targets asked for a command, in order.
    using Chain = std::function<std::vector<orux::CommandTarget *>()>;

    // Makes the actions as children of owner and adds them to it, so their
    // accelerators work wherever the focus is inside owner's window.
    CCommandTable(QWidget &owner, Chain chain);

    // The action of command id; null for a number the table lacks.
    QAction *action(int id) const { return m_actions.value(id); }

    // Routes id to the first target that handles it; false when none did.
    bool run(int id);

    // Updates every action's enabled and checked state from the chain.
    void refresh();

private:
    QAction *makeAction(QWidget &owner, int id, const QString &text, const QString &prompt);

    Chain m_chain;
    QHash<int, QAction *> m_actions;
};
