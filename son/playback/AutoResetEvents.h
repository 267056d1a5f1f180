// A group of auto-reset events that threads signal and wait for: an event
// stays set until one wait takes it, and a wait for several takes the first
// set one in the caller's order of priority.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <optional>

// Event is an enum class with at most 32 values from 0. Any thread; set()
// only locks briefly, so a device callback may signal. Waiting is for one
// thread at a time per event.
template <typename Event>
class AutoResetEvents {
public:
    void set(Event event)
    {
        const std::lock_guard lock(m_mutex);
        m_set |= bit(event);
        m_changed.notify_all();
    }

    void reset(Event event)
    {
        const std::lock_guard lock(m_mutex);
        m_set &= ~bit(event);
    }

    // Waits up to timeout for any of events and takes the first set one in
    // the order given; nullopt when the time ran out with none set.
    std::optional<Event> waitAny(std::initializer_list<Event> events, std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_mutex);
        std::optional<Event> taken;
        m_changed.wait_for(lock, timeout, [&] { return (taken = takeFirst(events)).has_value(); });
        return taken;
    }

    // Waits without time limit until event is set, and takes it.
    void wait(Event event)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return takeFirst({event}).has_value(); });
    }

private:
    static std::uint32_t bit(Event event) { return std::uint32_t{1} << static_cast<unsigned>(event); }

    // Under the mutex.
    std::optional<Event> takeFirst(std::initializer_list<Event> events)
    {
        for (const Event event : events) {
            if (m_set & bit(event)) {
                m_set &= ~bit(event);
                return event;
            }
        }
        return std::nullopt;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint32_t m_set = 0; // bit per event that is set
};
