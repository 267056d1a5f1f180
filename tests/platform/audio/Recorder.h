// Records 16-bit samples from an input device of a backend for tests: a
// ring of blocks that a thread of its own hands back to the device as soon
// as each one is filled, the way the monitor does.
#pragma once

#include "EventLog.h"
#include "platform/audio/AudioBackend.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orux::audio {

class Recorder {
public:
    // Opens input device of backend for format (16 bits per sample) and
    // starts recording; error() tells whether that worked.
    Recorder(AudioBackend &backend, int device, const PcmFormat &format);
    ~Recorder();
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    AudioError error() const { return m_error; }
    // Samples recorded so far.
    std::size_t recorded() const;
    // Waits until at least samples samples have been recorded; false on timeout.
    bool waitForSamples(std::size_t samples, std::chrono::milliseconds timeout) const;
    // Waits until the device delivers samples, so that nothing played
    // afterwards can fall before the recording's start; false on timeout.
    bool waitUntilFlowing() const;
    // Closes the device and returns everything recorded in whole blocks.
    std::vector<std::int16_t> stop();
    // Waits until seconds more have been recorded (the tail of what was
    // played); false on timeout.
    bool recordFor(double seconds) const;

private:
    void run();

    std::size_t m_samplesPerSecond = 0;
    EventLog m_log;
    std::unique_ptr<AudioInput> m_input;
    AudioError m_error = AudioError::None;
    std::vector<std::vector<std::int16_t>> m_buffers;
    std::vector<AudioBlock> m_blocks;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_grown;
    std::vector<std::int16_t> m_samples;
    std::thread m_thread;
};

} // namespace orux::audio
