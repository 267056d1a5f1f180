/*
 * Passes finished runs on to the console reporter and keeps their processor time, converted to
 * nanoseconds, in a map by length and then by name. The length is cut from the end of the
 * benchmark's name, so a run named otherwise stays out of the table. Printing reads only that map,
 * so it belongs after the last run.
 */
#include "SummaryReporter.h"

#include <cstdio>

namespace {

// "name/256" -> name and 256; false for names of another form.
bool splitName(const std::string &full, std::string &name, long &n)
{
    const std::size_t slash = full.rfind('/');
    if (slash == std::string::npos)
        return false;
    name = full.substr(0, slash);
    // strtol gives 0 when no digits follow the slash, so "cfast/x" is rejected, while "cfast/256"
    // gives cfast and 256.
    n = std::strtol(full.c_str() + slash + 1, nullptr, 10);
    return n > 0;
}

void printCell(const std::map<std::string, double> &row, const char *name)
{
    const auto it = row.find(name);
    if (it == row.end())
        std::printf(" %10s", "-");
    else
        std::printf(" %10.0f", it->second);
}

void printRatio(const std::map<std::string, double> &row, const char *ours, const char *theirs)
{
    // 300 ns against 200 ns prints 1.50; above 1, ours is the slower.
    const auto a = row.find(ours);
    const auto b = row.find(theirs);
    if (a == row.end() || b == row.end())
        std::printf(" %6s", "-");
    else
        std::printf(" %6.2f", a->second / b->second);
}

} // namespace

void SummaryReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        std::string name;
        long n = 0;
        // Aggregates such as mean and median arrive here too and must not be stored beside the
        // real runs.
        if (run.error_occurred || run.run_type != Run::RT_Iteration || !splitName(run.benchmark_name(), name, n))
            continue;
        // The multiplier is units per second: 2 us becomes 2 / 1e6 * 1e9 = 2000 ns.
        const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
        // Processor time, not wall time: on a busy machine the process is
        // descheduled now and then. With --benchmark_repetitions the fastest
        // run stands, as the others measure the neighbours as much as the code.
        const double nanoseconds = run.GetAdjustedCPUTime() / perSecond * 1e9;
        // emplace leaves an existing entry alone, so 500, 480 and 510 ns end as 480.
        const auto [cell, isNew] = m_nanoseconds[n].emplace(name, nanoseconds);
        if (!isNew && nanoseconds < cell->second)
            cell->second = nanoseconds;
    }
}

void SummaryReporter::printSummary() const
{
    std::printf("\nns per transform; ratio = OruxFft / FFTW (measured plans, single precision, in place)\n");
    std::printf("%6s %10s %10s %6s %10s | %10s %10s %6s | %10s %10s %6s %10s\n", "n", "cfast", "FFTW r2c",
                "ratio", "Kiss r2c", "cfsst", "FFTW c2r", "ratio", "fft", "FFTW c2c", "ratio", "Kiss c2c");
    for (const auto &[n, row] : m_nanoseconds) {
        std::printf("%6ld", n);
        printCell(row, cfast);
        printCell(row, fftwR2c);
        printRatio(row, cfast, fftwR2c);
        printCell(row, kissR2c);
        std::printf(" |");
        printCell(row, cfsst);
        printCell(row, fftwC2r);
        printRatio(row, cfsst, fftwC2r);
        std::printf(" |");
        printCell(row, fft);
        printCell(row, fftwC2c);
        printRatio(row, fft, fftwC2c);
        printCell(row, kissC2c);
        std::printf("\n");
    }
}
