/*
 * Records the backend's signal into queued blocks as the clock advances. Samples go through the
 * backlog, which keeps what arrives while no block is queued and gives it to the next one. The
 * owner's calls lock the backend's mutex, while fail() and record() rely on the backend holding it
 * already.
 */
#include "platform/audio/SimInput.h"

#include <algorithm>
#include <array>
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
    if (m_open && m_failed)
        return AudioError::Disconnected;
    const AudioError error = queueBlock(block);
    if (error == AudioError::None) {
        // Emptied before the drain, which may put samples into the block at once.
        block.filled = 0;
        m_backlog.drain(m_blocks, m_listener);
    }
    return error;
}

AudioError SimInput::start()
{
    const std::lock_guard lock(m_backend.m_mutex);
    if (!m_open)
        return AudioError::NotOpen;
    if (m_failed)
        return AudioError::Disconnected;
    m_started = true;
    return AudioError::None;
}

AudioError SimInput::reset()
{
    const std::lock_guard lock(m_backend.m_mutex);
    if (!m_open)
        return AudioError::NotOpen;
    // m_clock is left alone, so a restarted input asks for the signal from the frame where it
    // stopped.
    m_started = false;
    m_failed = false;
    m_backlog.clear();
    finishAll();
    return AudioError::None;
}

void SimInput::fail()
{
    m_started = false;
    m_failed = true;
    m_backlog.clear();
    finishAll();
}

AudioError SimInput::close()
{
    const std::lock_guard lock(m_backend.m_mutex);
    m_started = false;
    const AudioError error = closeDevice();
    // Finds nothing on a second call, such as the destructor's after an explicit close.
    std::erase(m_backend.m_inputs, this);
    return error;
}

void SimInput::record(std::uint64_t frames, const SimBackend::Signal &signal)
{
    if (!m_started)
        return;
    // The signal is made in pieces so that it can go to blocks and backlog alike.
    std::array<std::byte, 4096> piece;
    const std::uint32_t frameBytes = m_format.bytesPerFrame();
    // Rounded down to whole frames: 16-bit stereo gives 4096 / 4 = 1024, so 2500 frames go as
    // 1024, 1024 and 452.
    const std::uint64_t pieceFrames = piece.size() / frameBytes;
    while (frames > 0) {
        const std::uint64_t count = std::min(frames, pieceFrames);
        const auto bytes = static_cast<std::size_t>(count * frameBytes);
        if (signal)
            signal(m_format, m_clock, piece.data(), static_cast<std::size_t>(count));
        m_backlog.store(m_blocks, m_listener, signal ? piece.data() : nullptr, bytes);
        m_clock += count;
        frames -= count;
    }
}

} // namespace orux::audio
