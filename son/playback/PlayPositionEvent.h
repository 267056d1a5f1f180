// The play-position message: what the block player's worker posts to the
// cursor windows. Receivers handle it in QObject::event() on their own thread.
#pragma once

#include <QEvent>

#include <cstddef>
#include <cstdint>

// Why a play-position message was posted.
enum class PlayCode {
    Started = 1,     // the worker starts filling the ring
    BlockDone = 2,   // a played block has been handled
    Closed = 3,      // the device has closed and the blocks are freed
    Refresh = 4,     // the refresh interval passed without any other event
    Request = 5,     // a new play request begins (before the previous playback stops)
    Queued = 9,      // a block was handed to the device at the start, and once more after the last
};

// The player's record as it stood when the message was posted.
struct PlayPosition {
    std::int32_t file = -1; // descriptor of the sound file being played, -1 when none
    double time = 0.0;      // play time, seconds from the file's first frame
};
static_assert(offsetof(PlayPosition, time) == 8, "the time follows the descriptor at byte 8");

class PlayPositionEvent final : public QEvent {
public:
    // Made by the worker and handed to QCoreApplication::postEvent().
    PlayPositionEvent(PlayCode code, const PlayPosition &position);
    ~PlayPositionEvent() override;

    // The event type of every play-position message: the message number when
    // no other event type holds it. Any thread.
    static QEvent::Type eventType();

    // Receivers: event as a play-position message, or nullptr for any other
    // event. Take messages this way rather than by comparing types: the lock
    // that hands a posted event to the receiving thread lies inside Qt, out
    // of ThreadSanitizer's sight, and this shows it the hand-over.
    static const PlayPositionEvent *from(const QEvent *event);

    PlayCode code() const { return m_code; }
    PlayPosition position() const { return m_position; }

private:
    PlayCode m_code;
    PlayPosition m_position;
};
