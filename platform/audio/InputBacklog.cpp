#include "platform/audio/InputBacklog.h"

#include <algorithm>
#include <cstring>

namespace orux::audio {

InputBacklog::InputBacklog(const PcmFormat &format)
    : m_frameBytes(format.bytesPerFrame()), m_silence(std::byte{format.bitsPerSample == 8 ? std::uint8_t{0x80} : std::uint8_t{0}}),
      m_ring(static_cast<std::size_t>(format.bytesPerSecond()) * kInputBacklogSeconds)
{
}

std::size_t InputBacklog::fill(AudioBlock &block, const std::byte *samples, std::size_t bytes) const
{
    const std::size_t count = std::min<std::size_t>(bytes, block.length - block.filled);
    if (count == 0)
        return 0;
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
    while (bytes > 0 && m_size == 0) {
        AudioBlock *block = blocks.front();
        if (!block)
            break;
        const std::size_t count = fill(*block, samples, bytes);
        bytes -= count;
        if (samples)
            samples += count;
        if (block->filled == block->length)
            listener.audioEvent(AudioEvent::BlockDone, blocks.pop());
    }
    if (bytes > 0)
        push(samples, bytes);
}

void InputBacklog::drain(AudioBlockQueue &blocks, AudioListener &listener)
{
    while (m_size > 0) {
        AudioBlock *block = blocks.front();
        if (!block)
            return;
        const std::size_t run = std::min(m_size, m_ring.size() - m_head);
        const std::size_t count = fill(*block, m_ring.data() + m_head, run);
        m_head = (m_head + count) % m_ring.size();
        m_size -= count;
        if (block->filled == block->length)
            listener.audioEvent(AudioEvent::BlockDone, blocks.pop());
    }
}

void InputBacklog::push(const std::byte *samples, std::size_t bytes)
{
    const std::size_t room = m_ring.size() - m_size;
    const std::size_t kept = std::min(bytes, room) / m_frameBytes * m_frameBytes;
    if (kept < bytes)
        m_lost.fetch_add((bytes - kept) / m_frameBytes, std::memory_order_relaxed);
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
}

} // namespace orux::audio
