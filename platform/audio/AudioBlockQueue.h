// The blocks a device holds, in the order they were queued, linked through
// the blocks themselves so that queueing and completing never allocate.
// Not thread-safe: the owning device guards it.
#pragma once

#include "platform/audio/AudioBlock.h"

#include <cstdint>

namespace orux::audio {

class AudioBlockQueue {
public:
    // Appends block; false when it is already in a queue. Its end offset is
    // the sum of the lengths of every block pushed since the last clear().
    bool push(AudioBlock &block);

    // The oldest block, or nullptr.
    AudioBlock *front() const { return m_head; }
    // The block queued after block, or nullptr.
    static AudioBlock *next(const AudioBlock &block) { return block.m_next; }
    // Stream byte offset just past block.
    static std::uint64_t endOf(const AudioBlock &block) { return block.m_end; }

    // Removes and returns the oldest block, or nullptr.
    AudioBlock *pop();
    bool empty() const { return m_head == nullptr; }

    // Bytes of every block pushed since the last restart(): the offset at
    // which the next block starts.
    std::uint64_t totalBytes() const { return m_total; }
    // Starts offsets from 0 again; only when empty.
    void restart() { m_total = 0; }

private:
    AudioBlock *m_head = nullptr;
    AudioBlock *m_tail = nullptr;
    std::uint64_t m_total = 0;
};

} // namespace orux::audio
