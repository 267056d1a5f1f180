/*
 * Moves recorded samples into queued blocks and keeps what finds no block in a ring buffer.
 * store() first drains older samples, then fills blocks directly and pushes the remainder into the
 * ring. What does not fit becomes a gap, which drain() later writes out as silence at its place in
 * the stream. The gaps' before counts plus m_afterLast always add up to m_size, so a change to one
 * must be matched in the other.
 */
#include "platform/audio/InputBacklog.h"

#include <algorithm>
#include <cstring>

namespace orux::audio {

// Silence for 8-bit samples is the unsigned midpoint 0x80, not zero.
InputBacklog::InputBacklog(const PcmFormat &format)
    : m_frameBytes(format.bytesPerFrame()), m_silence(std::byte{format.bitsPerSample == 8 ? std::uint8_t{0x80} : std::uint8_t{0}}),
      m_ring(static_cast<std::size_t>(format.bytesPerSecond()) * kInputBacklogSeconds)
{
}

std::size_t InputBacklog::fill(AudioBlock &block, const std::byte *samples, std::size_t bytes, bool lost) const
{
    // An empty block may come back from earlier use, so its old loss marks are cleared here.
    if (block.filled == 0)
        block.lostAt = block.lostFrames = 0;
    const std::size_t count = std::min<std::size_t>(bytes, block.length - block.filled);
    if (count == 0)
        return 0;
    if (lost) {
        // Only the first loss sets lostAt; later ones in the same block just add to lostFrames.
        if (block.lostFrames == 0)
            block.lostAt = block.filled;
        block.lostFrames += static_cast<std::uint32_t>(count / m_frameBytes);
    }
    if (samples)
        std::memcpy(block.data + block.filled, samples, count);
    else
        std::memset(block.data + block.filled, static_cast<int>(m_silence), count);
    block.filled += static_cast<std::uint32_t>(count);
    return count;
}

void InputBacklog::store(AudioBlockQueue &blocks, AudioListener &listener, const std::byte *samples,
                         std::size_t bytes)
{
    // Older samples go first: the ring is only empty while blocks wait.
    drain(blocks, listener);
    // If draining stopped for want of a block, older samples still wait and the new ones must
    // queue behind them in the ring.
    while (bytes > 0 && !waiting()) {
        AudioBlock *block = blocks.front();
        if (!block)
            break;
        const std::size_t count = fill(*block, samples, bytes);
        bytes -= count;
        if (samples)
            samples += count;
        // A block of length 0 also completes here, having taken no bytes.
        if (block->filled == block->length)
            listener.audioEvent(AudioEvent::BlockDone, blocks.pop());
    }
    if (bytes > 0)
        push(samples, bytes);
}

void InputBacklog::drain(AudioBlockQueue &blocks, AudioListener &listener)
{
    while (waiting()) {
        AudioBlock *block = blocks.front();
        if (!block)
            return;
        // before counts the ring bytes still ahead of the gap; at 0 the gap itself is next.
        if (m_gapCount > 0 && m_gaps[0].before == 0) {
            m_gaps[0].bytes -= fill(*block, nullptr, m_gaps[0].bytes, true);
            if (m_gaps[0].bytes == 0)
                popGap();
        } else {
            // One copy stops at the ring's end and at the next gap. With a ring of 100, head 90
            // and 30 bytes stored, it takes 10, and the next pass takes 20 from the start.
            std::size_t run = std::min(m_size, m_ring.size() - m_head);
            if (m_gapCount > 0)
                run = std::min(run, m_gaps[0].before);
            const std::size_t count = fill(*block, m_ring.data() + m_head, run);
            m_head = (m_head + count) % m_ring.size();
            m_size -= count;
            (m_gapCount > 0 ? m_gaps[0].before : m_afterLast) -= count;
        }
        if (block->filled == block->length)
            listener.audioEvent(AudioEvent::BlockDone, blocks.pop());
    }
}

void InputBacklog::push(const std::byte *samples, std::size_t bytes)
{
    const std::size_t room = m_ring.size() - m_size;
    // Rounds down to whole frames: with 4-byte frames, 12 bytes offered and room for 10, 8 are
    // kept and 4 become a gap.
    const std::size_t kept = std::min(bytes, room) / m_frameBytes * m_frameBytes;
    for (std::size_t done = 0; done < kept;) {
        const std::size_t tail = (m_head + m_size) % m_ring.size();
        const std::size_t run = std::min(kept - done, m_ring.size() - tail);
        if (samples)
            std::memcpy(m_ring.data() + tail, samples + done, run);
        else
            std::memset(m_ring.data() + tail, static_cast<int>(m_silence), run);
        m_size += run;
        done += run;
    }
    m_afterLast += kept;
    if (kept < bytes)
        addGap(bytes - kept);
}

void InputBacklog::addGap(std::size_t bytes)
{
    m_lost.fetch_add(bytes / m_frameBytes, std::memory_order_relaxed);
    // Nothing was stored since the last gap, so the two losses touch and form one.
    if (m_gapCount > 0 && m_afterLast == 0) {
        m_gaps[m_gapCount - 1].bytes += bytes;
        return;
    }
    if (m_gapCount == kMaxGaps) {
        // No room to mark another gap: what waits behind the last one joins it, so the time stays whole.
        m_lost.fetch_add(m_afterLast / m_frameBytes, std::memory_order_relaxed);
        // With 40 bytes waiting and 20 new ones lost, the gap grows by 60 and the ring gives up
        // its newest 40.
        m_gaps[m_gapCount - 1].bytes += m_afterLast + bytes;
        m_size -= m_afterLast;
        m_afterLast = 0;
        return;
    }
    m_gaps[m_gapCount++] = Gap{m_afterLast, bytes};
    m_afterLast = 0;
}

void InputBacklog::popGap()
{
    // The remaining before counts need no adjustment, as each is measured from the gap preceding
    // it.
    std::copy(m_gaps.begin() + 1, m_gaps.begin() + static_cast<std::ptrdiff_t>(m_gapCount), m_gaps.begin());
    --m_gapCount;
}

void InputBacklog::clear()
{
    // m_head may stay where it is, since an empty ring can start anywhere; the count of lost
    // frames is kept too.
    m_size = 0;
    m_gapCount = 0;
    m_afterLast = 0;
}

} // namespace orux::audio
