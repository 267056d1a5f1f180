/*
 * Moves playback along a byte count, m_position, which play() advances and position() turns back
 * into frames. queue() adds blocks at the back, and play() copies from the front one and hands it
 * to the listener once the count reaches its end. The backend's mutex guards this state: queue(),
 * reset(), close() and position() take it themselves, while play() and the constructor expect the
 * caller to hold it.
 */
#include "platform/audio/SimOutput.h"

#include "platform/audio/SimBackend.h"

#include <algorithm>
#include <mutex>

namespace orux::audio {

SimOutput::SimOutput(SimBackend &backend, const PcmFormat &format, AudioListener &listener)
    : SimDevice(backend, format, listener)
{
    m_backend.m_outputs.push_back(this);
}

SimOutput::~SimOutput()
{
    // After an earlier close() the erase in there finds nothing to remove, so closing again here
    // does not disturb the backend's list.
    close();
}

AudioError SimOutput::queue(AudioBlock &block)
{
    const std::lock_guard lock(m_backend.m_mutex);
    const AudioError error = queueBlock(block);
    // Only accepted blocks are recorded, so a refused one leaves no length behind.
    if (error == AudioError::None)
        m_backend.m_queuedLengths.push_back(block.length);
    return error;
}

AudioError SimOutput::reset()
{
    const std::lock_guard lock(m_backend.m_mutex);
    if (!m_open)
        return AudioError::NotOpen;
    finishAll();
    m_position = 0;
    return AudioError::None;
}

AudioError SimOutput::close()
{
    const std::lock_guard lock(m_backend.m_mutex);
    const AudioError error = closeDevice();
    std::erase(m_backend.m_outputs, this);
    return error;
}

AudioError SimOutput::position(std::uint64_t &frames)
{
    const std::lock_guard lock(m_backend.m_mutex);
    if (!m_open)
        return AudioError::NotOpen;
    // Rounds down to whole frames: with 4-byte frames, 10 bytes played give 2.
    frames = m_position / m_format.bytesPerFrame();
    return AudioError::None;
}

void SimOutput::play(std::uint64_t frames, std::vector<std::byte> &played)
{
    std::uint64_t bytes = frames * m_format.bytesPerFrame();
    while (AudioBlock *block = m_blocks.front()) {
        const std::uint64_t end = AudioBlockQueue::endOf(*block);
        const std::uint64_t count = std::min(bytes, end - m_position);
        // end - length is where the block starts on the m_position scale. A 400-byte block ending
        // at 1000 starts at 600, so at position 700 copying begins at data + 100 and at most 300
        // bytes are left.
        const std::byte *from = block->data + (m_position - (end - block->length));
        played.insert(played.end(), from, from + count);
        m_position += count;
        bytes -= count;
        // Also ends the loop when the frames run out: count is then 0 and the block stays in
        // front. A block of length 0 gets past this and is reported even with no bytes left to
        // play.
        if (m_position < end)
            return;
        m_listener.audioEvent(AudioEvent::BlockDone, m_blocks.pop());
    }
}

} // namespace orux::audio
