/*
 * Passes device callbacks on to the worker as events.
 */
#include "PlayDeviceListener.h"

using orux::audio::AudioEvent;

void PlayDeviceListener::audioEvent(AudioEvent event, orux::audio::AudioBlock *) noexcept
{
    switch (event) {
    case AudioEvent::BlockDone:
        // Counted before signalling, so the worker this wakes finds the block in takeDone().
        m_done.fetch_add(1, std::memory_order_release);
        m_events.set(PlayEvent::BlockDone);
        break;
    case AudioEvent::Closed:
        m_events.set(PlayEvent::Closed);
        break;
    case AudioEvent::Opened:
        break;
    }
}
