// One input of sfanalyze analysed as its subcommand says, with its table
// handed to a sink and, on request, the numbers of its summary row. Runs in
// the main thread of a process (the tool's, or a batch worker's).
#pragma once

#include "AnalyzeOptions.h"
#include "SfRecord.h"
#include "SfSpecParams.h"
#include "SfSpectrumComputation.h"
#include "SonagramComputation.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What every input of a run shares.
struct AnalysisJob {
    AnalyzeOptions options;
    SfSpecParams params;         // the subcommand's settings, options on top
    SfSpecParams spectrumParams; // the spectrum settings, for the summary's loudest bin
};

// Exit statuses of the tool.
inline constexpr int kDone = 0;
inline constexpr int kRefused = 1;
inline constexpr int kBadArguments = 2;

struct FileOutcome {
    int status = kDone;
    // Lines for standard error, without the program's name; the last one
    // says why the input failed.
    std::vector<std::string> messages;
    bool lastNamesFile = false; // the last message names the input already
    std::string remark;         // said after a finished sonagram: "max_db=... floor=..."
};

// The numbers of one input's summary row.
struct FileSummary {
    double seconds = 0.0; // duration of the whole file
    int sr = 0;
    int channels = 0;
    std::vector<double> peakDb, rmsDb;  // per channel over the region, dB of full scale
    std::optional<double> loudestHz;    // of the averaged spectrum; none when the file is too short
};

// Receives the table: calls print with the stream to write it to and
// returns the failure message, or empty when the table arrived.
using TableSink = std::function<std::string(const std::function<void(std::FILE *)> &print)>;

// Analyses path. The table goes to sink unless sink is empty; summary, when
// not null, is filled for a done input.
FileOutcome analyzeFile(const std::string &path, const AnalysisJob &job, const TableSink &sink,
                        FileSummary *summary);

// The region the options name in a file of rec's channels and frames:
// channel C (default 0), frames A (default 0) up to B (default the end).
// Nothing, with the reason in error, when it lies beyond the file.
std::optional<SfAnalysisRegion> analysisRegion(const SfRecord &rec, const AnalyzeOptions &options,
                                               std::string &error);

// The spectrum subcommand's computation of region with the settings params
// (dB unless --linear, the smoothed curve with --cepsmooth). Any thread.
SfSpectrumResult analyzeSpectrum(const SfAnalysisSource &source, const SfAnalysisRegion &region,
                                 const SfSpecParams &params, const AnalyzeOptions &options);

// The sonagram subcommand's computation: job.params at --width columns
// (default 960). Any thread.
SfSonagram analyzeSonagram(const SfAnalysisSource &source, const SfAnalysisRegion &region, const AnalysisJob &job);

// Why an input failed, naming it: the outcome's last message.
std::string outcomeReason(const FileOutcome &outcome, const std::string &path);
