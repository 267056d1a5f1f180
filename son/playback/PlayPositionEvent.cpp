#include "PlayPositionEvent.h"

#include "resources/son/PlayerTexts.h"

PlayPositionEvent::PlayPositionEvent(PlayCode code, const PlayPosition &position)
    : QEvent(eventType()), m_code(code), m_position(position)
{
    m_published.store(true, std::memory_order_release);
}

PlayPositionEvent::~PlayPositionEvent()
{
    acquire();
}

QEvent::Type PlayPositionEvent::eventType()
{
    static const auto type = static_cast<QEvent::Type>(
        QEvent::registerEventType(son_play_text::kPlayPositionMessage));
    return type;
}

PlayCode PlayPositionEvent::code() const
{
    acquire();
    return m_code;
}

PlayPosition PlayPositionEvent::position() const
{
    acquire();
    return m_position;
}

void PlayPositionEvent::acquire() const
{
    (void)m_published.load(std::memory_order_acquire);
}
