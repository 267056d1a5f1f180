// The six auto-reset events through which the block player's threads meet.
#pragma once

#include "AutoResetEvents.h"

enum class PlayEvent {
    Stop,      // asks the worker to stop
    Start,     // set by play before the worker starts
    BlockDone, // the device has played a block
    Closed,    // the device has closed
    Finished,  // the worker's last act
    Error,     // closing the device failed
};

using PlayEvents = AutoResetEvents<PlayEvent>;
