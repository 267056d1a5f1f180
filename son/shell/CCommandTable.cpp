/*
 * Ties QActions to a chain of command targets. The constructor makes the actions, adds their
 * accelerators and then sets their first state. run() and refresh() fetch the chain anew and
 * search it by the same rule: the first target whose commandState() accepts the number decides,
 * even when it reports the command as disabled.
 */
#include "CCommandTable.h"

#include "resources/son/CommandTexts.h"

#include <QAction>
#include <QWidget>

namespace {
QString utf8(const char *text) { return QString::fromUtf8(text); }
} // namespace

CCommandTable::CCommandTable(QWidget &owner, Chain chain) : m_chain(std::move(chain))
{
    using namespace son_command_text;
    for (const CommandText &command : kCommands)
        makeAction(owner, command.id, utf8(command.menuText), utf8(command.prompt));
    for (int k = 0; k < son_id::kRecentFileCount; ++k)
        makeAction(owner, son_id::kFileMru1 + k, {}, utf8(kRecentFilePrompt));
    for (const Accelerator &accelerator : kAccelerators) {
        // The id must belong to an action made by the loops above, so they have to run first.
        QAction *target = action(accelerator.id);
        // setShortcuts() replaces the whole list, so the existing keys are fetched and extended; a
        // command may have several accelerators.
        QList<QKeySequence> keys = target->shortcuts();
        keys.append(QKeySequence(utf8(accelerator.keys), QKeySequence::PortableText));
        target->setShortcuts(keys);
    }
    refresh();
}

QAction *CCommandTable::makeAction(QWidget &owner, int id, const QString &text, const QString &prompt)
{
    auto *made = new QAction(text, &owner);
    made->setData(id);
    made->setObjectName(QString::number(id));
    // The prompt holds two texts split by a line break: "Opens a file\nOpen" gives the status tip
    // "Opens a file" and the tooltip "Open".
    made->setStatusTip(prompt.section(u'\n', 0, 0));
    made->setToolTip(prompt.section(u'\n', 1, 1));
    made->setWhatsThis(made->statusTip()); // what context help shows
    made->setShortcutContext(Qt::WindowShortcut);
    // The lambda keeps this, so the table must stay in place as long as owner's actions can be
    // triggered.
    QObject::connect(made, &QAction::triggered, &owner, [this, id] { run(id); });
    owner.addAction(made);
    m_actions.insert(id, made);
    return made;
}

bool CCommandTable::run(int id)
{
    bool handled = false;
    for (orux::CommandTarget *target : m_chain()) {
        orux::CommandState state;
        if (target && target->commandState(id, state)) {
            // A disabled command ends the search too; it is not offered to later targets.
            handled = state.enabled && target->runCommand(id);
            break;
        }
    }
    // Running a command can change what is enabled or checked, so all actions are brought up to
    // date.
    refresh();
    return handled;
}

void CCommandTable::refresh()
{
    const std::vector<orux::CommandTarget *> chain = m_chain();
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        orux::CommandState state;
        bool handled = false;
        for (orux::CommandTarget *target : chain) {
            if (target && target->commandState(it.key(), state)) {
                handled = true;
                break;
            }
        }
        QAction *shown = it.value();
        shown->setEnabled(handled && state.enabled);
        // Checkable is set before checked because a check mark takes effect only on a checkable
        // action.
        shown->setCheckable(handled && state.checkable);
        shown->setChecked(handled && state.checked);
    }
}
