// The listener of one opened input device. Like the driver callback it
// stands for, it only posts: the index of the buffer that came back (the
// device hands the two back strictly alternately, so it counts rather than
// looks), then flips the index.
#pragma once

#include "platform/audio/AudioListener.h"

#include <QObject>

#include <atomic>
#include <cstdint>

namespace osc {

class CaptureNotifier final : public orux::audio::AudioListener {
public:
    // receiver (not owned) must outlive the device this listens to.
    CaptureNotifier(QObject &receiver, std::uint64_t opening);

    // Buffer the device will hand back next; the window thread sets it only
    // before the device is started.
    void setCurrent(int index) { m_current.store(index, std::memory_order_relaxed); }

    // Any thread: posts a CaptureNotice; nothing else.
    void audioEvent(orux::audio::AudioEvent event, orux::audio::AudioBlock *block) noexcept override;

private:
    QObject &m_receiver;
    const std::uint64_t m_opening;
    std::atomic<int> m_current{0};
};

} // namespace osc
