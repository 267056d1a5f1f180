#include "PlayPositionEvent.h"

#include "resources/son/PlayerTexts.h"

#include <atomic>

namespace {

// Bumped (release) by every event once it is complete and read (acquire) by
// its receiver before it touches the event.
std::atomic<unsigned> g_published{0};

} // namespace

PlayPositionEvent::PlayPositionEvent(PlayCode code, const PlayPosition &position)
    : QEvent(eventType()), m_code(code), m_position(position)
{
    g_published.fetch_add(1, std::memory_order_release);
}

PlayPositionEvent::~PlayPositionEvent()
{
    // Also events that are dropped undelivered, e.g. with their receiver.
    (void)g_published.load(std::memory_order_acquire);
}

QEvent::Type PlayPositionEvent::eventType()
{
    static const auto type = static_cast<QEvent::Type>(
        QEvent::registerEventType(son_play_text::kPlayPositionMessage));
    return type;
}

const PlayPositionEvent *PlayPositionEvent::from(const QEvent *event)
{
    (void)g_published.load(std::memory_order_acquire);
    return event && event->type() == eventType() ? static_cast<const PlayPositionEvent *>(event) : nullptr;
}
