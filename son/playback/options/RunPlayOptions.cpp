/*
 * Carries the settings into the dialog and, only after OK, back into the player and its saved
 * profile.
 */
#include "RunPlayOptions.h"

#include "CSfPlay.h"
#include "CSfPlayOptionsDialog.h"

bool runPlayOptions(QWidget *parent, CSfPlay &player)
{
    CSfPlayOptionsDialog dialog(playOptionsValuesOf(player.settings()), playDeviceNames(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Starting from the player's current settings keeps whatever the dialog does not cover.
    SfPlaySettings settings = player.settings();
    applyPlayOptionsValues(dialog.values(), settings);
    player.setSettings(settings);
    player.saveSettings();
    return true;
}
