/*
 * Links blocks into a first-in, first-out list and stamps each with its end offset in the stream.
 */
#include "platform/audio/AudioBlockQueue.h"

namespace orux::audio {

bool AudioBlockQueue::push(AudioBlock &block)
{
    if (block.m_queued)
        return false;
    m_total += block.length;
    // Blocks of 100 and 50 bytes end at 100 and 150; pop() leaves the total alone, so offsets keep
    // growing.
    block.m_end = m_total;
    block.m_next = nullptr;
    block.m_queued = true;
    if (m_tail)
        m_tail->m_next = &block;
    else
        m_head = &block;
    m_tail = &block;
    return true;
}

AudioBlock *AudioBlockQueue::pop()
{
    AudioBlock *block = m_head;
    if (!block)
        return nullptr;
    m_head = block->m_next;
    if (!m_head)
        m_tail = nullptr;
    block->m_next = nullptr;
    block->m_queued = false;
    return block;
}

} // namespace orux::audio
