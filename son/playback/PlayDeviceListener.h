// What the block player hears from its output device: played blocks are
// counted, so that none is lost when several finish before the worker wakes,
// and the device's closing is signalled.
#pragma once

#include "PlayEvent.h"
#include "platform/audio/AudioListener.h"

#include <atomic>
#include <cstdint>

class PlayDeviceListener final : public orux::audio::AudioListener {
public:
    // events must outlive every device this listener is given to.
    explicit PlayDeviceListener(PlayEvents &events) : m_events(events) {}

    // Device thread: BlockDone counts and sets PlayEvent::BlockDone; Closed
    // sets PlayEvent::Closed; Opened does nothing.
    void audioEvent(orux::audio::AudioEvent event, orux::audio::AudioBlock *block) noexcept override;

    // Forgets blocks counted for an earlier device; call while none is open.
    void clear() { m_done.store(0, std::memory_order_relaxed); }
    // Worker thread: the blocks done since the last call.
    std::uint32_t takeDone() { return m_done.exchange(0, std::memory_order_acquire); }

private:
    PlayEvents &m_events;
    std::atomic<std::uint32_t> m_done{0};
};
