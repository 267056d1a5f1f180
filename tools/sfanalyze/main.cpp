// sfanalyze sonagram|spectrum|levels FILE... [options]
//
// The analysis program's sonagram and spectrum computations, and channel
// levels, for scripts: the same code the windows use, with parameters from
// the user's profile unless given. One FILE: its table goes to standard
// output, remarks to standard error. A collection (--out, --summary,
// --files-from or several FILEs) runs as a batch (BatchRun.h).
// Exit status: 0 done; 1 the file is not recognised, refused or holds no
// sample frames, or the analysis refused the region (in a batch: any input
// failed); 2 bad arguments, a path that cannot be opened as a file, or an
// output that cannot be written.
#include "AnalyzeFile.h"
#include "AnalyzeOptions.h"
#include "AnalysisSettings.h"
#include "BatchRun.h"
#include "SonagramPng.h"
#include "StandardOptions.h"
#include "ToolOutput.h"
#include "resources/tools/ToolTexts.h"

#include <cstdio>

namespace {

int fail(int status, const std::string &message)
{
    std::fprintf(stderr, "sfanalyze: %s\n", message.c_str());
    return status;
}

int single(const AnalysisJob &job)
{
    const TableSink toStandardOutput = [](const std::function<void(std::FILE *)> &print) {
        print(stdout);
        return standardOutputFailure();
    };
    const FileOutcome outcome = analyzeFile(job.options.files.front(), job, toStandardOutput, nullptr);
    for (const std::string &message : outcome.messages)
        fail(outcome.status, message);
    if (!outcome.remark.empty())
        std::fprintf(stderr, "%s\n", outcome.remark.c_str());
    return outcome.status;
}

} // namespace

int main(int argc, char **argv)
{
    // Unknown options are the parser's to report, with the reason.
    const ProgramUsage usage{tool_text::kAnalyzeName, tool_text::kAnalyzeHelp, {}, false, false};
    if (const int status = answerStandardOptions(usage, argc, argv); status >= 0)
        return status;
    std::string error;
    const std::optional<AnalyzeOptions> options = parseAnalyzeOptions(argc, argv, error);
    if (!options)
        return fail(kBadArguments, error);
    const std::optional<AnalysisJob> job = analysisJob(*options, error);
    if (!job)
        return fail(kBadArguments, error);
    const std::unique_ptr<QGuiApplication> pictures = options->png.empty() ? nullptr : pictureApplication();
    return options->batch() ? runBatch(*job) : single(*job);
}
