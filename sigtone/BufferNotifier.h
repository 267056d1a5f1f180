// The listener of one opened output device: tells the player on its own
// thread which buffer has come back, tagged with the opening it belongs to,
// so that a late notice from a stopped device cannot be taken for one of a
// device opened since.
#pragma once

#include "platform/audio/AudioListener.h"

#include <QObject>

#include <cstdint>

namespace sigtone {

class BufferNotifier final : public orux::audio::AudioListener {
public:
    // receiver (not owned) must outlive the device this listens to. Each
    // block's user word holds its buffer index.
    BufferNotifier(QObject &receiver, std::uint64_t opening);

    // Any thread: posts a BufferDoneEvent for BlockDone; nothing else.
    void audioEvent(orux::audio::AudioEvent event, orux::audio::AudioBlock *block) noexcept override;

private:
    QObject &m_receiver;
    const std::uint64_t m_opening;
};

} // namespace sigtone
