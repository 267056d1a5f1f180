// Posted to the capture engine on its own thread for every notice of the
// input device: the buffer's index (-1 for opened and closed) and the code.
#pragma once

#include "resources/osc/OscIds.h"

#include <QEvent>

#include <cstdint>

namespace osc {

class CaptureNotice final : public QEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + osc_id::kBufferMessage);

    // opening: which opening of a device the notice belongs to.
    CaptureNotice(std::uint64_t opening, int index, int code)
        : QEvent(kType), m_opening(opening), m_index(index), m_code(code)
    {
    }

    std::uint64_t opening() const { return m_opening; }
    int index() const { return m_index; }
    int code() const { return m_code; }

private:
    std::uint64_t m_opening;
    int m_index;
    int m_code;
};

} // namespace osc
