// Where the monitor's frame opens: at the size and position the user left
// it at, kept in the monitor's settings key, or at first at a size where
// every label reads whole; always inside the screen's work area. GUI thread.
#pragma once

class QWidget;

namespace osc {

// Sizes and moves frame to its stored place, or to the opening size.
void restoreFramePlace(QWidget &frame);
// Stores frame's size and position (of its normal state when maximised).
void saveFramePlace(const QWidget &frame);

} // namespace osc
