// An open input device: fills queued empty blocks with recorded samples, one
// after the other.
#pragma once

#include "platform/audio/AudioBlock.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/InputBacklog.h"

#include <cstdint>

namespace orux::audio {

// Made by AudioBackend::openInput(), stopped. Every method may be called
// from any thread except from within the listener; calls are serialized
// inside. The listener is never called after close() has returned.
// Destroying an open device closes it.
class AudioInput {
public:
    virtual ~AudioInput() = default;

    // Appends an empty block (filled is set to 0); the listener gets BlockDone
    // when block.length bytes are recorded into it, possibly from within this
    // call. Samples that arrive while no block is queued wait in a backlog of
    // kInputBacklogSeconds and go into the next blocks first; what overflows
    // it is lost (lostFrames()) and comes as silence of the same length, so
    // that later samples keep their time (block.lostFrames tells where).
    // BadBlock when it is already queued or not whole frames.
    virtual AudioError queue(AudioBlock &block) = 0;

    // Starts recording into the queued blocks.
    virtual AudioError start() = 0;

    // Stops recording and hands every queued block back with BlockDone, in
    // queue order, before returning; filled tells how much each one holds.
    // The backlog is dropped.
    // start() records again.
    virtual AudioError reset() = 0;

    // Resets, reports Closed and ends the device; later calls answer NotOpen.
    virtual AudioError close() = 0;

    // When the device fails under way (its server goes away), every queued
    // block comes back with BlockDone holding what was recorded into it, the
    // backlog is dropped, and queue() and start() answer Disconnected until
    // reset().

    // Frames lost since open because the backlog was full. Any thread.
    virtual std::uint64_t lostFrames() const = 0;
};

} // namespace orux::audio
