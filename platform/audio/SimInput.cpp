#include "platform/audio/SimInput.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace orux::audio {

SimInput::SimInput(SimBackend &backend, const PcmFormat &format, AudioListener &listener)
    : SimDevice(backend, format, listener)
{
    m_backend.m_inputs.push_back(this);
}

SimInput::~SimInput()
{
    close();
}

AudioError SimInput::queue(AudioBlock &block)
{
    const std::lock_guard lock(m_backend.m_mutex);
    const AudioError error = queueBlock(block);
    if (error == AudioError::None)
        block.filled = 0;
    return error;
}

AudioError SimInput::start()
{
    const std::lock_guard lock(m_backend.m_mutex);
    if (!m_open)
        return AudioError::NotOpen;
    m_started = true;
    return AudioError::None;
}

AudioError SimInput::reset()
{
    const std::lock_guard lock(m_backend.m_mutex);
    if (!m_open)
        return AudioError::NotOpen;
    m_started = false;
    finishAll();
    return AudioError::None;
}

AudioError SimInput::close()
{
    const std::lock_guard lock(m_backend.m_mutex);
    m_started = false;
    const AudioError error = closeDevice();
    std::erase(m_backend.m_inputs, this);
    return error;
}

void SimInput::record(std::uint64_t frames, const SimBackend::Signal &signal)
{
    if (!m_started)
        return;
    const std::uint32_t frameBytes = m_format.bytesPerFrame();
    while (AudioBlock *block = m_blocks.front()) {
        const std::uint64_t count = std::min<std::uint64_t>(frames, (block->length - block->filled) / frameBytes);
        std::byte *to = block->data + block->filled;
        if (signal)
            signal(m_format, m_clock, to, static_cast<std::size_t>(count));
        else
            std::memset(to, m_format.bitsPerSample == 8 ? 0x80 : 0, count * frameBytes);
        block->filled += static_cast<std::uint32_t>(count * frameBytes);
        m_clock += count;
        frames -= count;
        if (block->filled < block->length)
            return;
        m_listener.audioEvent(AudioEvent::BlockDone, m_blocks.pop());
    }
    m_clock += frames;
}

} // namespace orux::audio
