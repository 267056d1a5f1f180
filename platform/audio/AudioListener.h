// How a device tells its owner what happened.
#pragma once

#include "platform/audio/AudioBlock.h"

namespace orux::audio {

enum class AudioEvent {
    Opened,    // once, from within open(), before it returns
    BlockDone, // output: the block has been heard; input: the block is filled
    Closed,    // once, from within close(), after the last BlockDone
};

// Receives a device's events. Calls for one device never overlap and come in
// order: Opened, then one BlockDone per queued block in queue order, then
// Closed. They run on the backend's own thread (the simulated backend's is
// the one calling advance()), or on the thread of the device call that
// causes them: open(), reset(), close(), or a call that finds the device
// disconnected. A listener must be quick and never block: it sets an event,
// bumps an atomic counter or posts to another thread. It must not call the
// device or the backend, allocate, or touch a widget.
class AudioListener {
public:
    virtual ~AudioListener() = default;
    // block is the finished block for BlockDone and nullptr otherwise.
    virtual void audioEvent(AudioEvent event, AudioBlock *block) noexcept = 0;
};

} // namespace orux::audio
