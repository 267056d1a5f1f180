#include "WheelSteps.h"

#include "resources/son/WheelZoom.h"

#include <QWheelEvent>

namespace {

// Whole notches in rest; rest keeps what is left over.
int wholeNotches(int &rest)
{
    const int notches = rest / son_wheel::kNotch;
    rest -= notches * son_wheel::kNotch;
    return notches;
}

} // namespace

WheelTurn WheelSteps::take(const QWheelEvent &event)
{
    const QPoint delta = event.angleDelta();
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    // Some systems turn Shift+wheel into a horizontal wheel themselves.
    if (delta.x() != 0)
        m_moveRest -= delta.x();
    if (shift)
        m_moveRest -= delta.y();
    else
        m_zoomRest += delta.y();
    WheelTurn turn;
    turn.zoom = wholeNotches(m_zoomRest);
    turn.move = wholeNotches(m_moveRest);
    return turn;
}
