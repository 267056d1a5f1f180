#include "AxisTicks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

// Slack, in tick spacings, for ticks that should land exactly on a bound.
constexpr double kTickSlack = 1e-9;
// More ticks than any plot has pixels means the caller passed a broken scale.
constexpr double kMostTicks = 100000.0;

bool allFinite(double a, double b, double c)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

} // namespace

int sfAxisTicks(double min, double max, int n, double *first, double *step)
{
    *first = min;
    *step = 0.0;
    const double range = max - min;
    const double interval = range / (n < 1 ? 1 : n);
    if (!std::isfinite(range) || !(interval >= std::numeric_limits<double>::min()))
        return 0;
    const int exponent = static_cast<int>(std::floor(std::log10(interval)));
    // Only whole powers of ten scale here (never 10^-e as a factor), so
    // steps such as 0.2 and 300 come out as the doubles nearest to them.
    const double scale = std::pow(10.0, std::abs(exponent));
    const double digit = std::trunc((exponent >= 0 ? interval / scale : interval * scale) + 0.5);
    *step = exponent >= 0 ? digit * scale : digit / scale;
    *first = (std::floor(min / *step) + 1.0) * *step;
    return static_cast<int>(std::min(std::trunc(range / *step), static_cast<double>(INT_MAX)));
}

namespace axis {

TickSpacing tickSpacing(double min, double max, int n)
{
    TickSpacing spacing{};
    sfAxisTicks(min, max, n, &spacing.first, &spacing.step);
    return spacing;
}

std::vector<double> majorTicks(double first, double stride, double max)
{
    std::vector<double> ticks;
    if (!allFinite(first, stride, max) || !(stride > 0.0))
        return ticks;
    const double last = std::floor((max - first) / stride + kTickSlack);
    if (last > kMostTicks)
        return ticks;
    for (int i = 0; i <= last; ++i)
        ticks.push_back(first + i * stride);
    return ticks;
}

std::vector<MinorTick> minorTicks(double first, double spacing, double min, double max)
{
    std::vector<MinorTick> ticks;
    if (!allFinite(first, min, max) || !std::isfinite(spacing) || !(spacing > 0.0))
        return ticks;
    // Tick i lies at first + i spacing; i counts from 0 at first both ways.
    const double lowest = std::ceil((min - first) / spacing - kTickSlack);
    const double highest = std::floor((max - first) / spacing + kTickSlack);
    if (highest - lowest > kMostTicks)
        return ticks;
    for (auto i = static_cast<int>(std::max(lowest, 0.0)); i <= highest; ++i)
        ticks.push_back({first + i * spacing, i % 5 == 0});
    for (auto i = static_cast<int>(std::max(-highest, 1.0)); i <= -lowest; ++i)
        ticks.push_back({first - i * spacing, i % 5 == 0});
    return ticks;
}

} // namespace axis
