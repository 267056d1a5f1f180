/*
 * Computes a child window's frame by clamping its size, then trying one cascade step.
 */
#include "CascadePlacement.h"

QRect cascadedFrame(QSize area, QSize wanted, QSize minimum, std::optional<QPoint> previous, int step)
{
    // The order matters: area wins over minimum, and the last step rules out negative sizes.
    const QSize size = wanted.expandedTo(minimum).boundedTo(area).expandedTo(QSize(0, 0));
    const QRect visible(QPoint(0, 0), area);
    if (previous) {
        const QRect next(*previous + QPoint(step, step), size);
        if (visible.contains(next))
            return next;
    }
    return QRect(QPoint(0, 0), size);
}
