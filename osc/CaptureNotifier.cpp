/*
 * Turns the device's callbacks into events posted to the receiver, each tagged with the opening it
 * belongs to.
 */
#include "osc/CaptureNotifier.h"

#include "osc/CaptureNotice.h"

#include <QCoreApplication>

namespace osc {

using orux::audio::AudioEvent;

CaptureNotifier::CaptureNotifier(QObject &receiver, std::uint64_t opening) : m_receiver(receiver), m_opening(opening)
{
}

void CaptureNotifier::audioEvent(AudioEvent event, orux::audio::AudioBlock *) noexcept
{
    int index = -1;
    int code = osc_id::kBufferFilled;
    switch (event) {
    case AudioEvent::Opened:
        code = osc_id::kDeviceOpened;
        break;
    case AudioEvent::Closed:
        code = osc_id::kDeviceClosed;
        break;
    case AudioEvent::BlockDone:
        index = m_current.load(std::memory_order_relaxed);
        // 1 - index swaps 0 and 1, naming the other buffer for the next call.
        m_current.store(1 - index, std::memory_order_relaxed);
        break;
    }
    // The event queue takes ownership of the notice and deletes it after delivery.
    QCoreApplication::postEvent(&m_receiver, new CaptureNotice(m_opening, index, code));
}

} // namespace osc
