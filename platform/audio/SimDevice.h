// What the simulated output and input have in common: the block queue, the
// open/closed life and the backend's mutex that guards them.
#pragma once

#include "platform/audio/AudioBlockQueue.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/PcmFormat.h"

namespace orux::audio {

class SimBackend;

class SimDevice {
public:
    SimDevice(const SimDevice &) = delete;
    SimDevice &operator=(const SimDevice &) = delete;

    const PcmFormat &format() const { return m_format; }
    // Under the backend's mutex.
    std::size_t queuedBlocks() const;

protected:
    // Reports Opened; the derived class registers itself with the backend.
    SimDevice(SimBackend &backend, const PcmFormat &format, AudioListener &listener);
    ~SimDevice() = default;

    // Under the backend's mutex: NotOpen when closed, else checks and queues
    // block and wakes the backend's waiters.
    AudioError queueBlock(AudioBlock &block);
    // Under the backend's mutex: BlockDone for every queued block, oldest
    // first; offsets start from 0 again.
    void finishAll();
    // Under the backend's mutex: finishes all, reports Closed. NotOpen when closed.
    AudioError closeDevice();

    SimBackend &m_backend;
    PcmFormat m_format;
    AudioListener &m_listener;
    AudioBlockQueue m_blocks;
    bool m_open = true;
};

} // namespace orux::audio
