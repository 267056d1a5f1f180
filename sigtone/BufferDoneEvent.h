// Posted to the player when the device has handed back one of its buffers.
#pragma once

#include "resources/sigtone/SigtoneIds.h"

#include <QEvent>

#include <cstdint>

namespace sigtone {

class BufferDoneEvent final : public QEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + sigtone_id::kBufferMessage);

    // opening: which opening of a device the buffer belonged to; buffer: 0 or 1.
    BufferDoneEvent(std::uint64_t opening, int buffer) : QEvent(kType), m_opening(opening), m_buffer(buffer) {}

    std::uint64_t opening() const { return m_opening; }
    int buffer() const { return m_buffer; }

private:
    std::uint64_t m_opening;
    int m_buffer;
};

} // namespace sigtone
