/*
 * Builds the ring slot by slot and empties it for the worker.
 */
#include "PlayRing.h"

#include <new>

bool PlayRing::add(std::int64_t blockSize)
{
    if (m_count == m_slots.size() || blockSize <= 0)
        return false;
    Slot &slot = m_slots[m_count];
    slot.buffer.reset(new (std::nothrow) std::byte[static_cast<std::size_t>(blockSize)]);
    if (!slot.buffer)
        return false;
    slot.block = {};
    slot.block.data = slot.buffer.get();
    slot.last = false;
    m_blockSize = blockSize;
    // Counted last, so a failed add leaves size() and the earlier slots as they were.
    ++m_count;
    return true;
}

void PlayRing::clear()
{
    for (Slot &slot : m_slots)
        slot = {};
    m_count = 0;
    m_index = 0;
    m_blockSize = 0;
}
