// The "&Play" command of the "&Options" menu: the play-options dialog over
// the player's settings. UI thread only.
#pragma once

class CSfPlay;
class QWidget;

// Shows the dialog modally over parent, filled from player's settings and
// the output devices of the sound system. On OK sets the player's settings
// (used from its next play on), saves the "Play" section and returns true;
// Cancel changes nothing and returns false.
bool runPlayOptions(QWidget *parent, CSfPlay &player);
