// The desktop's volume control, standing in for the sound system's mixer.
#pragma once

#include <QString>

namespace osc {

// The first of the known volume-control programs on PATH, or empty.
QString mixerProgram();

// Starts the volume control detached from the monitor; nothing is reported
// when there is none or it cannot be started.
void startMixer();

} // namespace osc
