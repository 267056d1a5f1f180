// An open output device: plays queued blocks one after the other, like a
// tape that only runs while it has something to play.
#pragma once

#include "platform/audio/AudioBlock.h"
#include "platform/audio/AudioError.h"

#include <cstdint>

namespace orux::audio {

// Made by AudioBackend::openOutput(). Every method may be called from any
// thread except from within the listener; calls are serialized inside. The
// listener is never called after close() has returned. Destroying an open
// device closes it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Appends block to the play queue; it plays as soon as the blocks before
    // it have played, the very first sample included. The listener gets
    // BlockDone once the block's last sample has been heard (output latency
    // included). BadBlock when it is already queued or not whole frames.
    virtual AudioError queue(AudioBlock &block) = 0;

    // Stops at once, drops every queued block and reports each BlockDone,
    // in queue order, before returning. The position starts from 0 again.
    virtual AudioError reset() = 0;

    // Resets, reports Closed and ends the device; later calls answer NotOpen.
    virtual AudioError close() = 0;

    // Frames heard since open or the last reset: the sample the listener
    // hears now, from the stream's timing, output latency included. Time
    // spent without anything queued does not count.
    virtual AudioError position(std::uint64_t &frames) = 0;
};

} // namespace orux::audio
