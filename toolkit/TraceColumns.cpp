#include "toolkit/TraceColumns.h"

#include <QPoint>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Rows top ... bottom inked in each device column from a column x0 on.
class ColumnRuns {
public:
    ColumnRuns(int x0, int width)
        : m_x0(x0), m_top(std::size_t(width), INT_MAX), m_bottom(std::size_t(width), INT_MIN)
    {
    }

    void add(int x, int y0, int y1)
    {
        const std::size_t k = std::size_t(x - m_x0);
        m_top[k] = std::min({m_top[k], y0, y1});
        m_bottom[k] = std::max({m_bottom[k], y0, y1});
    }

    std::vector<QRect> rects() const
    {
        std::vector<QRect> out;
        for (std::size_t k = 0; k < m_top.size(); ++k) {
            const int x = m_x0 + int(k);
            const int top = m_top[k];
            const int bottom = m_bottom[k];
            if (top > bottom)
                continue;
            if (!out.empty() && out.back().right() + 1 == x && out.back().top() == top && out.back().bottom() == bottom)
                out.back().setRight(x);
            else
                out.emplace_back(QPoint(x, top), QPoint(x, bottom));
        }
        return out;
    }

private:
    int m_x0;
    std::vector<int> m_top;
    std::vector<int> m_bottom;
};

QPoint devicePixel(const QTransform &toDevice, QPoint p)
{
    return QPoint(qRound(toDevice.m11() * p.x() + toDevice.dx()), qRound(toDevice.m22() * p.y() + toDevice.dy()));
}

int roundedRatio(int numerator, int step, int denominator)
{
    return int(std::floor(double(numerator) * step / denominator + 0.5));
}

// The segment p ... q (device pixels), one pixel per column where it is
// gentle and one per row where it is steep, as a line is rasterised.
void addSegment(ColumnRuns &runs, QPoint p, QPoint q, bool neighbours)
{
    if (p.x() > q.x())
        std::swap(p, q);
    const int dx = q.x() - p.x();
    const int dy = q.y() - p.y();
    if (dx == 0) {
        runs.add(p.x(), p.y(), q.y());
    } else if (std::abs(dy) <= dx) {
        for (int x = p.x(); x <= q.x(); ++x) {
            const int y = p.y() + roundedRatio(dy, x - p.x(), dx);
            runs.add(x, y, y);
        }
    } else if (neighbours) {
        runs.add(p.x(), p.y(), p.y());
        for (int x = p.x() + 1; x < q.x(); ++x)
            runs.add(x, p.y(), q.y());
        runs.add(q.x(), q.y(), q.y());
    } else {
        const int step = dy > 0 ? 1 : -1;
        for (int y = p.y(); y != q.y() + step; y += step) {
            const int x = p.x() + roundedRatio(dx, y - p.y(), dy);
            runs.add(x, y, y);
        }
    }
}

} // namespace

std::vector<QRect> sfTraceColumns(const QPoint *points, int n, const QTransform &toDevice)
{
    if (n <= 0)
        return {};
    std::vector<QPoint> device(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        device[std::size_t(i)] = devicePixel(toDevice, points[i]);
    const auto [left, right] = std::minmax_element(device.begin(), device.end(),
                                                   [](QPoint a, QPoint b) { return a.x() < b.x(); });
    ColumnRuns runs(left->x(), right->x() - left->x() + 1);
    runs.add(device[0].x(), device[0].y(), device[0].y());
    for (int i = 1; i < n; ++i)
        addSegment(runs, device[std::size_t(i - 1)], device[std::size_t(i)],
                   std::abs(points[i].x() - points[i - 1].x()) == 1);
    return runs.rects();
}
