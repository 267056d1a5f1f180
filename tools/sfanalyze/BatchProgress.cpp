/*
 * Counts finished inputs and shows the count as a bar redrawn in place or as plain log lines. The
 * count starts at the inputs already up to date, which the rate leaves out. On a terminal the bar
 * stays on a line without a line break, so text printed meanwhile goes through say(), and end()
 * comes last.
 */
#include "BatchProgress.h"

#include <cmath>

namespace {

constexpr int kBarWidth = 24;

std::string clock(double seconds)
{
    // Rounding comes before the split, so 3599.6 s gives 1:00:00 and 3725 s gives 1:02:05.
    const long whole = std::lround(seconds);
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

} // namespace

BatchProgress::BatchProgress(std::FILE *err, bool terminal, int total, int upToDate)
    : m_err(err), m_terminal(terminal), m_total(total), m_done(upToDate)
{
    if (upToDate > 0)
        std::fprintf(m_err, "sfanalyze: %d of %d results up to date\n", upToDate, total);
    draw();
}

std::string BatchProgress::status() const
{
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    // With 10 inputs, 4 up to date and 2 finished in 4 s, the rate is 0.5 and the 4 left take
    // 0:08.
    const double rate = m_analysed > 0 && elapsed > 0.0 ? m_analysed / elapsed : 0.0;
    char text[96];
    std::snprintf(text, sizeof text, "%d/%d files, %.1f files/s, %s left", m_done, m_total, rate,
                  rate > 0.0 ? clock((m_total - m_done) / rate).c_str() : "--:--");
    return text;
}

void BatchProgress::draw()
{
    if (!m_terminal)
        return;
    // Integer division rounds down: 6 of 10 fill 14 of the 24 cells. A run without inputs shows a
    // full bar.
    const int filled = m_total > 0 ? kBarWidth * m_done / m_total : kBarWidth;
    std::fprintf(m_err, "\r\033[K[%s%s] %s", std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(kBarWidth - filled), '.').c_str(), status().c_str());
    std::fflush(m_err);
}

void BatchProgress::finished(const std::string &path)
{
    ++m_done;
    ++m_analysed;
    if (m_terminal)
        draw();
    else
        std::fprintf(m_err, "sfanalyze: %s: %s\n", status().c_str(), path.c_str());
}

void BatchProgress::say(const std::string &line)
{
    if (m_terminal)
        std::fputs("\r\033[K", m_err);
    std::fprintf(m_err, "%s\n", line.c_str());
    draw();
}

void BatchProgress::tick() { draw(); }

void BatchProgress::end()
{
    if (m_terminal)
        std::fputs("\n", m_err);
    std::fflush(m_err);
}
