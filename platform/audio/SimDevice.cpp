/*
 * Keeps the queue and open state of one simulated device and turns its life into listener events:
 * Opened, BlockDone for finished blocks, then Closed.
 */
#include "platform/audio/SimDevice.h"

#include "platform/audio/SimBackend.h"

namespace orux::audio {

SimDevice::SimDevice(SimBackend &backend, const PcmFormat &format, AudioListener &listener)
    : m_backend(backend), m_format(format), m_listener(listener)
{
    m_listener.audioEvent(AudioEvent::Opened, nullptr);
}

std::size_t SimDevice::queuedBlocks() const
{
    std::size_t count = 0;
    for (const AudioBlock *block = m_blocks.front(); block; block = AudioBlockQueue::next(*block))
        ++count;
    return count;
}

AudioError SimDevice::queueBlock(AudioBlock &block)
{
    if (!m_open)
        return AudioError::NotOpen;
    if (block.length % m_format.bytesPerFrame() != 0 || !m_blocks.push(block))
        return AudioError::BadBlock;
    // Waiters wake here but can recount only once the caller lets go of the mutex.
    m_backend.m_queued.notify_all();
    return AudioError::None;
}

void SimDevice::finishAll()
{
    // Popped before it is reported, so the queue no longer holds a block that its owner gets back.
    while (AudioBlock *block = m_blocks.pop())
        m_listener.audioEvent(AudioEvent::BlockDone, block);
    m_blocks.restart();
}

AudioError SimDevice::closeDevice()
{
    if (!m_open)
        return AudioError::NotOpen;
    finishAll();
    m_open = false;
    m_listener.audioEvent(AudioEvent::Closed, nullptr);
    return AudioError::None;
}

} // namespace orux::audio
