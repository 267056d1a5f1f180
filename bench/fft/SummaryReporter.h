// Console output of Google Benchmark plus, at the end, one table of ns of
// processor time per transform by length with OruxFft's ratio to FFTW.
#ifndef ORUX_BENCH_FFT_SUMMARYREPORTER_H
#define ORUX_BENCH_FFT_SUMMARYREPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Benchmark names the table knows.
    static constexpr const char *cfast = "cfast";
    static constexpr const char *cfsst = "cfsst";
    static constexpr const char *fft = "fft";
    static constexpr const char *fftwR2c = "fftw_r2c";
    static constexpr const char *fftwC2r = "fftw_c2r";
    static constexpr const char *fftwC2c = "fftw_c2c";
    static constexpr const char *kissR2c = "kiss_r2c";
    static constexpr const char *kissC2c = "kiss_c2c";

    void ReportRuns(const std::vector<Run> &runs) override;
    // Prints the table to standard output; lengths and columns with no
    // result (filtered out) stay empty.
    void printSummary() const;

private:
    // ns per transform by length and benchmark name, the fastest of the
    // repetitions.
    std::map<long, std::map<std::string, double>> m_nanoseconds;
};

#endif
