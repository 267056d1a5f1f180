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

    int top(int x) const { return m_top[std::size_t(x - m_x0)]; }
    int bottom(int x) const { return m_bottom[std::size_t(x - m_x0)]; }

    // The runs as rectangles: neighbouring columns share one wide rectangle
    // over the rows they all cover (at least half of each one's run), and
    // keep one-column rectangles only for the rest. Filling a wide
    // rectangle writes whole rows at once; a one-column one a pixel a row.
    std::vector<QRect> rects() const
    {
        std::vector<QRect> out;
        const int width = int(m_top.size());
        for (int k = 0; k < width;) {
            if (empty(k)) {
                ++k;
                continue;
            }
            int top = m_top[std::size_t(k)];
            int bottom = m_bottom[std::size_t(k)];
            int end = k + 1;
            for (; end < width && !empty(end); ++end) {
                const int t = std::max(top, m_top[std::size_t(end)]);
                const int b = std::min(bottom, m_bottom[std::size_t(end)]);
                if (2 * (b - t + 1) < std::max(height(k), height(end)))
                    break;
                top = t;
                bottom = b;
            }
            out.emplace_back(m_x0 + k, top, end - k, bottom - top + 1);
            for (int c = k; c < end; ++c) {
                const int x = m_x0 + c;
                if (m_top[std::size_t(c)] < top)
                    out.emplace_back(QPoint(x, m_top[std::size_t(c)]), QPoint(x, top - 1));
                if (m_bottom[std::size_t(c)] > bottom)
                    out.emplace_back(QPoint(x, bottom + 1), QPoint(x, m_bottom[std::size_t(c)]));
            }
            k = end;
        }
        return out;
    }

private:
    bool empty(int k) const { return m_top[std::size_t(k)] > m_bottom[std::size_t(k)]; }
    int height(int k) const { return m_bottom[std::size_t(k)] - m_top[std::size_t(k)] + 1; }

    int m_x0;
    std::vector<int> m_top;
    std::vector<int> m_bottom;
};

// The pixel a cosmetic line through p inks, as Qt's own lines and axes do:
// the one whose top left corner p falls on or after.
int devicePixel(double at) { return int(std::floor(at + 1e-6)); }

QPoint devicePixel(const QTransform &toDevice, QPoint p)
{
    return QPoint(devicePixel(toDevice.m11() * p.x() + toDevice.dx()),
                  devicePixel(toDevice.m22() * p.y() + toDevice.dy()));
}

int roundedRatio(int numerator, int step, int denominator)
{
    return int(std::floor(double(numerator) * step / denominator + 0.5));
}

// The segment from ... to (device pixels), one pixel per column where it is
// gentle and one per row where it is steep, as a line is rasterised.
// Between neighbouring logical columns (neighbours, from on the left) the
// device columns between belong to from's logical column, so they get its
// run when it has one, and a steep segment inks its whole height in each.
void addSegment(ColumnRuns &runs, QPoint from, QPoint to, bool neighbours)
{
    if (neighbours) {
        const int top = runs.top(from.x());
        const int bottom = runs.bottom(from.x());
        const bool steep = std::abs(to.y() - from.y()) > to.x() - from.x();
        for (int x = from.x() + 1; x < to.x(); ++x) {
            if (top < bottom)
                runs.add(x, top, bottom);
            if (steep)
                runs.add(x, from.y(), to.y());
        }
        if (steep) {
            runs.add(to.x(), to.y(), to.y());
            return;
        }
    }
    QPoint p = from;
    QPoint q = to;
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
                   points[i].x() == points[i - 1].x() + 1 && toDevice.m11() > 0);
    return runs.rects();
}
