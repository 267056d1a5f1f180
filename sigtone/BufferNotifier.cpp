#include "sigtone/BufferNotifier.h"

#include "sigtone/BufferDoneEvent.h"

#include <QCoreApplication>

namespace sigtone {

BufferNotifier::BufferNotifier(QObject &receiver, std::uint64_t opening) : m_receiver(receiver), m_opening(opening)
{
}

void BufferNotifier::audioEvent(orux::audio::AudioEvent event, orux::audio::AudioBlock *block) noexcept
{
    // Opened and Closed need no answer: the player knows when it opens and closes.
    if (event != orux::audio::AudioEvent::BlockDone || !block)
        return;
    QCoreApplication::postEvent(&m_receiver, new BufferDoneEvent(m_opening, static_cast<int>(block->user)));
}

} // namespace sigtone
