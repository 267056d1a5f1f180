// Whole wheel notches out of a stream of wheel events: a mouse sends a notch
// at a time, a trackpad many small steps that only together make one. The
// vertical wheel zooms, Shift+wheel and the horizontal wheel move. UI thread
// only.
#pragma once

class QWheelEvent;

// Notches to zoom in (> 0, wheel forward) or out, and to move later (> 0,
// wheel back or tilted right) or earlier.
struct WheelTurn {
    int zoom = 0;
    int move = 0;

    bool empty() const { return zoom == 0 && move == 0; }
};

class WheelSteps {
public:
    // The whole notches event completes; the rest waits for the next events.
    WheelTurn take(const QWheelEvent &event);

private:
    int m_zoomRest = 0;
    int m_moveRest = 0;
};
