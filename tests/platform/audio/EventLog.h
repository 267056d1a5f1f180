// A listener for tests: records every event of a device in order and lets
// the test thread wait for them. Any thread.
#pragma once

#include "platform/audio/AudioListener.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace orux::audio {

class EventLog final : public AudioListener {
public:
    struct Entry {
        AudioEvent event;
        AudioBlock *block;
        bool operator==(const Entry &) const = default;
    };

    EventLog();
    void audioEvent(AudioEvent event, AudioBlock *block) noexcept override;

    std::vector<Entry> entries() const;
    // The blocks of every BlockDone, in order.
    std::vector<AudioBlock *> doneBlocks() const;
    std::size_t count(AudioEvent event) const;
    // Waits until count(event) >= n; false on timeout.
    bool waitForCount(AudioEvent event, std::size_t n, std::chrono::milliseconds timeout) const;
    // The oldest BlockDone block not taken yet, waiting up to timeout for
    // one; nullptr on timeout.
    AudioBlock *takeDone(std::chrono::milliseconds timeout);

private:
    std::size_t countLocked(AudioEvent event) const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Entry> m_entries;
    std::vector<AudioBlock *> m_done;
    std::size_t m_taken = 0;
};

} // namespace orux::audio
