/*
 * Connects the shell's dialog hooks to this program's dialogs through lambdas that capture
 * nothing, so the hooks stay usable after the function returns.
 */
#include "DialogHooks.h"

#include "RunParameterSheet.h"
#include "RunPlayOptions.h"
#include "RunTaskDialog.h"

ShellDialogHooks programDialogs()
{
    ShellDialogHooks hooks;
    hooks.runSheet = [](QWidget *parent, CSfParam &store, const DataLogReopen &reopen) {
        return runParameterSheet(parent, store, reopen) ? 1 : 0;
    };
    hooks.playOptions = [](QWidget *parent, CSfPlay &player) { runPlayOptions(parent, player); };
    hooks.task = [](QWidget *parent, TaskRegion &region) {
        TaskDialogValues values{region.sr,    region.minimum, region.maximum, region.spare,
                                region.start, region.end,     region.length};
        // The dialog works on a copy, so a false result leaves region untouched; otherwise start,
        // end and length alone go back.
        if (!runTaskDialog(parent, values))
            return false;
        region.start = values.start;
        region.end = values.end;
        region.length = values.length;
        return true;
    };
    return hooks;
}
