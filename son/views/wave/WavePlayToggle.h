// The play toggle that all waveform windows of a program run share (unlike
// the sonagram's toggle per window): 1 when the next Space plays. It lives
// on the program's main window, so it is 0 whenever a program starts. UI
// thread only.
#pragma once

class QObject;

// The toggle kept on program (the main window); 0 until first set.
int wavePlayToggle(const QObject &program);
void setWavePlayToggle(QObject &program, int toggle);
