/*
 * Stores device events under one mutex and wakes the threads that wait for them. Each event goes
 * into m_entries, and BlockDone blocks also go into m_done, from which takeDone hands them out one
 * at a time.
 */
#include "EventLog.h"

#include <algorithm>

namespace orux::audio {

namespace {
// Room for every event of a test, so that recording one never allocates.
constexpr std::size_t kCapacity = 1 << 16;
} // namespace

EventLog::EventLog()
{
    m_entries.reserve(kCapacity);
    m_done.reserve(kCapacity);
}

void EventLog::audioEvent(AudioEvent event, AudioBlock *block) noexcept
{
    const std::lock_guard lock(m_mutex);
    m_entries.push_back({event, block});
    if (event == AudioEvent::BlockDone)
        m_done.push_back(block);
    m_changed.notify_all();
}

std::vector<EventLog::Entry> EventLog::entries() const
{
    const std::lock_guard lock(m_mutex);
    return m_entries;
}

std::vector<AudioBlock *> EventLog::doneBlocks() const
{
    const std::lock_guard lock(m_mutex);
    return m_done;
}

std::size_t EventLog::count(AudioEvent event) const
{
    const std::lock_guard lock(m_mutex);
    return countLocked(event);
}

// Counts from the log's creation, not from the previous wait, so a caller waiting for further
// events adds those already seen.
bool EventLog::waitForCount(AudioEvent event, std::size_t n, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return countLocked(event) >= n; });
}

AudioBlock *EventLog::takeDone(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, timeout, [&] { return m_taken < m_done.size(); }))
        return nullptr;
    // Only the index moves; the block stays in m_done, so doneBlocks() still reports it.
    return m_done[m_taken++];
}

// The caller must hold m_mutex; taking it here would deadlock, since it isn't recursive.
std::size_t EventLog::countLocked(AudioEvent event) const
{
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                  [event](const Entry &entry) { return entry.event == event; }));
}

} // namespace orux::audio
