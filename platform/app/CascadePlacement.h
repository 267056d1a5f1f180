// Where a new child window goes in a workspace: one cascade step right of
// and below the window opened before it, and back at the top-left corner
// when it would not lie wholly inside the visible area there. Pure geometry
// in the area's viewport coordinates; any thread.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// area: the visible workspace (pixels). wanted: the size the frame asks for,
// minimum: the least it can be made; the frame gets wanted, at least minimum,
// at most area. previous: top-left corner of the window opened before, none
// for the first. step: the cascade offset in both directions (pixels, > 0).
QRect cascadedFrame(QSize area, QSize wanted, QSize minimum, std::optional<QPoint> previous, int step);
