// sfanalyze sonagram|spectrum FILE [options]
//
// The analysis program's sonagram and spectrum computations for scripts:
// the same code the windows use, with parameters from the user's profile
// unless given. Tables go to standard output, remarks to standard error.
// Exit status: 0 done; 1 the file is not recognised, refused or holds no
// sample frames, or the analysis refused the region; 2 bad arguments, a path
// that cannot be opened as a file, or an output that cannot be written.
#include "AnalyzeOptions.h"
#include "AnalyzeOutput.h"
#include "CSfParam.h"
#include "StandardOptions.h"
#include "ToolOutput.h"
#include "ToolSoundFile.h"
#include "UsableParams.h"
#include "resources/tools/ToolTexts.h"
#include "resources/son/AnalysisTexts.h"

#include <cstdio>

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kBadArguments = 2;

int fail(int status, const std::string &message)
{
    std::fprintf(stderr, "sfanalyze: %s\n", message.c_str());
    return status;
}

// The profile's record with the options given on top; a window length not
// given follows a given FFT length.
SfSpecParams settings(const SfSpecParams &profile, const AnalyzeOptions &o)
{
    SfSpecParams p = profile;
    const auto take = [](auto &field, const auto &value) {
        if (value)
            field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
    };
    take(p.Lfft, o.lfft);
    take(p.Lwdw, o.lwdw);
    take(p.IWin, o.window);
    take(p.Range, o.range);
    take(p.Shift, o.shift);
    take(p.Fmax, o.fmax);
    take(p.CepFreq, o.cepsmooth);
    if (o.lfft && !o.lwdw)
        p.Lwdw = p.Lfft;
    return p;
}

// The table is the result: one that did not reach standard output fails.
int tableStatus()
{
    const std::string failure = standardOutputFailure();
    return failure.empty() ? kDone : fail(kBadArguments, failure);
}

int statusOf(SfAnalysisStatus status)
{
    switch (status) {
    case SfAnalysisStatus::Done:
        return kDone;
    case SfAnalysisStatus::ExceedsFile:
        return fail(kRefused, son_analysis::kExceedsFileLength);
    case SfAnalysisStatus::Unreadable:
        return fail(kRefused, "the samples of this file cannot be read");
    case SfAnalysisStatus::NoMemory:
        return fail(kBadArguments, "not enough memory for this analysis");
    case SfAnalysisStatus::Cancelled:
        break;
    }
    return fail(kRefused, "the analysis stopped");
}

int sonagram(const SfAnalysisSource &source, const SfAnalysisRegion &region, const SfSpecParams &p,
             const AnalyzeOptions &o)
{
    const SfSonagram son = sfComputeSonagram(source, region, p, static_cast<int>(o.width.value_or(kDefaultSonagramWidth)));
    if (son.status != SfAnalysisStatus::Done)
        return statusOf(son.status);
    // The image first: a script that gets status 2 then sees only the reason.
    if (!o.pgm.empty() && !writeSonagramPgm(o.pgm, son))
        return fail(kBadArguments, "cannot write " + o.pgm);
    printSonagramTable(stdout, son, region);
    if (const int status = tableStatus(); status != kDone)
        return status;
    std::fprintf(stderr, "max_db=%.9g floor=%d\n", static_cast<double>(son.params.maxLevel), son.params.Floor);
    return kDone;
}

int spectrum(const SfAnalysisSource &source, const SfAnalysisRegion &region, const SfSpecParams &p,
             const AnalyzeOptions &o)
{
    SfSpectrumRequest request;
    request.region = region;
    request.params = p;
    request.db = !o.linear;
    request.cepSmooth = o.cepsmooth.has_value();
    const SfSpectrumResult result = sfComputeSpectrum(source, request);
    if (result.status != SfAnalysisStatus::Done)
        return statusOf(result.status);
    printSpectrumTable(stdout, result, source.sr);
    return tableStatus();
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
    const CSfParam store;
    const bool sonagramCommand = options->command == AnalyzeCommand::Sonagram;
    const SfSpecParams p = settings(sonagramCommand ? store.sonagramRecord() : store.spectrumRecord(), *options);
    if (options->lwdw && *options->lwdw > sfUsableLfft(p.Lfft))
        return fail(kBadArguments, "--lwdw must not exceed the FFT length " + std::to_string(sfUsableLfft(p.Lfft)));

    ToolSoundFile file;
    openToolSoundFile(options->file, file);
    if (!file.cannotOpen.empty())
        return fail(kBadArguments, file.cannotOpen);
    if (const std::string noFrames = noFramesMessage(options->file, file); !noFrames.empty())
        return fail(kRefused, noFrames);
    const SfRecord &rec = file.head.record();
    if (file.detection.outcome != SfRecognition::Recognised) {
        for (const char *message : file.detection.messages)
            std::fprintf(stderr, "sfanalyze: %s\n", message);
        return fail(kRefused, options->file + " is not a sound file the readers recognise");
    }
    const SfAnalysisRegion region{options->start.value_or(0), options->end.value_or(rec.len),
                                  static_cast<int>(options->channel.value_or(0))};
    if (options->channel.value_or(0) >= rec.nch)
        return fail(kBadArguments, "--channel is beyond the file's " + std::to_string(rec.nch) + " channels");
    if (options->end.value_or(rec.len) > rec.len || options->start.value_or(0) > options->end.value_or(rec.len))
        return fail(kBadArguments, "the region must lie within the file's " + std::to_string(rec.len) + " frames");
    const SfAnalysisSource source = sfAnalysisSource(rec);
    if (sonagramCommand)
        return sonagram(source, region, p, *options);
    return spectrum(source, region, p, *options);
}
