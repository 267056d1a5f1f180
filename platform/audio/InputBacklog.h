// What an input device records while the caller has no block queued: kept
// in a ring made at open and handed over, oldest first, to the next blocks
// queued, so that a slow consumer delays the samples instead of losing them.
// What overflows the ring is lost, but not its time: the blocks get silence
// of the same length in its place (each block tells where, see AudioBlock),
// and the lost frames are counted. Not thread-safe: the owning device guards
// it; lostFrames() may be read from any thread. Never allocates after open.
#pragma once

#include "platform/audio/AudioBlockQueue.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/PcmFormat.h"

#include <array>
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
    void clear();

    // Bytes of samples waiting in the ring (not counting silence owed for lost frames).
    std::size_t waitingBytes() const { return m_size; }
    // Frames dropped because the ring was full, since open. Any thread.
    std::uint64_t lostFrames() const { return m_lost.load(std::memory_order_relaxed); }

private:
    // Silence owed for lost bytes, behind `before` ring bytes that follow the previous gap.
    struct Gap {
        std::size_t before;
        std::size_t bytes;
    };
    // Gaps waiting at once; beyond that the newest samples join the last gap.
    static constexpr std::size_t kMaxGaps = 16;

    bool waiting() const { return m_size > 0 || m_gapCount > 0; }
    // Copies up to bytes into block (nullptr: silence; lost: silence for lost frames); answers what it took.
    std::size_t fill(AudioBlock &block, const std::byte *samples, std::size_t bytes, bool lost = false) const;
    void push(const std::byte *samples, std::size_t bytes);
    // Owes bytes of silence behind everything that waits.
    void addGap(std::size_t bytes);
    void popGap();

    std::uint32_t m_frameBytes;
    std::byte m_silence;
    std::vector<std::byte> m_ring;
    std::size_t m_head = 0; // oldest waiting byte
    std::size_t m_size = 0; // bytes waiting
    std::array<Gap, kMaxGaps> m_gaps{};
    std::size_t m_gapCount = 0;
    std::size_t m_afterLast = 0; // ring bytes behind the last gap; all of m_size without one
    std::atomic<std::uint64_t> m_lost{0};
};

} // namespace orux::audio
