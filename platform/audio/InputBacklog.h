// What an input device records while the caller has no block queued: kept
// in a ring made at open and handed over, oldest first, to the next blocks
// queued, so that a slow consumer delays the samples instead of losing them.
// Only what overflows the ring is lost, and counted. Not thread-safe: the
// owning device guards it; lostFrames() may be read from any thread.
#pragma once

#include "platform/audio/AudioBlockQueue.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/PcmFormat.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orux::audio {

// Seconds of sound the ring holds.
inline constexpr std::uint32_t kInputBacklogSeconds = 4;

class InputBacklog {
public:
    // Allocates the ring for kInputBacklogSeconds of format.
    explicit InputBacklog(const PcmFormat &format);

    // Stores bytes recorded bytes (whole frames; samples nullptr: a gap,
    // stored as silence) behind what is already waiting: into the queued
    // blocks, reporting each one that fills, and the rest into the ring.
    void store(AudioBlockQueue &blocks, AudioListener &listener, const std::byte *samples, std::size_t bytes);
    // Moves what waits in the ring into the queued blocks, reporting each one
    // that fills; called after a block has been queued.
    void drain(AudioBlockQueue &blocks, AudioListener &listener);
    // Forgets what waits, e.g. when recording stops.
    void clear() { m_size = 0; }

    std::size_t waitingBytes() const { return m_size; }
    // Frames dropped because the ring was full, since open. Any thread.
    std::uint64_t lostFrames() const { return m_lost.load(std::memory_order_relaxed); }

private:
    // Copies up to bytes into block (nullptr: silence); answers what it took.
    std::size_t fill(AudioBlock &block, const std::byte *samples, std::size_t bytes) const;
    void push(const std::byte *samples, std::size_t bytes);

    std::uint32_t m_frameBytes;
    std::byte m_silence;
    std::vector<std::byte> m_ring;
    std::size_t m_head = 0; // oldest waiting byte
    std::size_t m_size = 0; // bytes waiting
    std::atomic<std::uint64_t> m_lost{0};
};

} // namespace orux::audio
