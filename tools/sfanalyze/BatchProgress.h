// What a batch run tells the user on standard error while it runs: on a
// terminal one bar redrawn in place (files done, rate, time left); else one
// plain line per finished input, for logs. Main thread.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

class BatchProgress {
public:
    // total inputs, of which upToDate need no work (said once, at the start).
    BatchProgress(std::FILE *err, bool terminal, int total, int upToDate);

    // An input finished (failed or not).
    void finished(const std::string &path);
    // A line that must stay on screen, such as an input's failure.
    void say(const std::string &line);
    // Redraws the bar so its rate and time left stay current.
    void tick();
    // Leaves the terminal's line clean.
    void end();

private:
    std::string status() const;
    void draw();

    std::FILE *m_err;
    bool m_terminal;
    int m_total;
    int m_done;
    int m_analysed = 0; // finished in this run, for the rate
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
