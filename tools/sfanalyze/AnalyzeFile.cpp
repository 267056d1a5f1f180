/*
 * Takes one input from its path to a FileOutcome: analyzeFile opens it, checks the region against
 * its record, runs the computation the subcommand asks for and hands a printing callback to the
 * sink. A step that fails returns a status with a message, so a table reaches the sink only after
 * its computation is done. The summary is filled last and only for a done outcome, reusing the
 * levels or the spectrum already computed where it can.
 */
#include "AnalyzeFile.h"

#include "AnalyzeOutput.h"
#include "ChannelLevels.h"
#include "SonagramPng.h"
#include "ToolSoundFile.h"
#include "resources/son/AnalysisTexts.h"

#include <algorithm>
#include <cstdio>

namespace {

// namesFile tells outcomeReason that message already holds the path, so that it is not put in
// front a second time.
FileOutcome failed(int status, const std::string &message, bool namesFile = false)
{
    FileOutcome outcome;
    outcome.status = status;
    outcome.messages.push_back(message);
    outcome.lastNamesFile = namesFile;
    return outcome;
}

// Lack of memory gives status 2, as a failed write does, while a region or samples the file cannot
// supply give 1. Cancelled leaves the switch and shares the last return with any value not listed.
FileOutcome outcomeOf(SfAnalysisStatus status)
{
    switch (status) {
    case SfAnalysisStatus::Done:
        return {};
    case SfAnalysisStatus::ExceedsFile:
        return failed(kRefused, son_analysis::kExceedsFileLength);
    case SfAnalysisStatus::Unreadable:
        return failed(kRefused, "the samples of this file cannot be read");
    case SfAnalysisStatus::NoMemory:
        return failed(kBadArguments, "not enough memory for this analysis");
    case SfAnalysisStatus::Cancelled:
        break;
    }
    return failed(kRefused, "the analysis stopped");
}

// An empty sink counts as success, so a run that wants only the summary still gets kDone and
// analyzeFile goes on to fill it.
FileOutcome tableOutcome(const TableSink &sink, const std::function<void(std::FILE *)> &print)
{
    if (!sink)
        return {};
    const std::string failure = sink(print);
    return failure.empty() ? FileOutcome{} : failed(kBadArguments, failure);
}

std::optional<double> loudestHz(const SfSpectrumResult &result, int sr)
{
    if (result.status != SfAnalysisStatus::Done || result.bins < 1)
        return std::nullopt;
    const float *levels = result.spectrum.get();
    // max_element returns the first of equal maxima, so a flat spectrum yields bin 0. With sr
    // 48000 and Lfft 1024, bin 10 becomes 10 * 48000 / 1024 = 468.75 Hz; the cast to double keeps
    // the fraction.
    const auto bin = std::max_element(levels, levels + result.bins) - levels;
    return static_cast<double>(bin) * sr / result.params.Lfft;
}

void summarise(const SfAnalysisSource &source, const SfAnalysisRegion &region, const AnalysisJob &job,
               const std::vector<SfChannelLevels> &levels, const SfSpectrumResult *spectrum, FileSummary &summary)
{
    summary.sr = source.sr;
    summary.channels = source.samples.nch;
    summary.seconds = source.sr > 0 ? static_cast<double>(source.len) / source.sr : 0.0;
    for (const SfChannelLevels &l : levels) {
        summary.peakDb.push_back(sfLevelDb(l.peak));
        summary.rmsDb.push_back(sfLevelDb(l.rms));
    }
    // The loudest bin of the dB average, whatever the table shows.
    if (spectrum != nullptr && !job.options.linear) {
        summary.loudestHz = loudestHz(*spectrum, source.sr);
        return;
    }
    // A --linear table holds magnitudes, and the other subcommands bring no spectrum, so the
    // average is computed anew in dB with the spectrum settings. Smoothing is switched off because
    // loudestHz reads only the plain curve.
    AnalyzeOptions inDb = job.options;
    inDb.linear = false;
    inDb.cepsmooth.reset();
    summary.loudestHz = loudestHz(analyzeSpectrum(source, region, job.spectrumParams, inDb), source.sr);
}

FileOutcome sonagram(const SfAnalysisSource &source, const SfAnalysisRegion &region, const AnalysisJob &job,
                     const TableSink &sink)
{
    const AnalyzeOptions &o = job.options;
    const SfSonagram son = analyzeSonagram(source, region, job);
    if (son.status != SfAnalysisStatus::Done)
        return outcomeOf(son.status);
    // The image first: a script that gets status 2 then sees only the reason.
    if (!o.pgm.empty() && !writeSonagramPgm(o.pgm, son))
        return failed(kBadArguments, "cannot write " + o.pgm);
    if (!o.png.empty() && !writeSonagramPng(o.png, son, region, source.sr, o.colourMap))
        return failed(kBadArguments, "cannot write " + o.png);
    std::string error;
    // wholeLineProblem refuses --levels for batch runs, so files holds exactly one entry here and
    // front() is the input itself.
    if (!o.levels.empty() && !writeSonagramLevels(o.levels, son, {o.files.front(), source.sr, region}, error))
        return failed(kBadArguments, error);
    FileOutcome outcome =
        tableOutcome(sink, [&](std::FILE *out) { printSonagramTable(out, o.format, son, region); });
    if (outcome.status == kDone) {
        char remark[80];
        std::snprintf(remark, sizeof remark, "max_db=%.9g floor=%d", static_cast<double>(son.params.maxLevel),
                      son.params.Floor);
        outcome.remark = remark;
    }
    return outcome;
}

} // namespace

SfSpectrumResult analyzeSpectrum(const SfAnalysisSource &source, const SfAnalysisRegion &region,
                                 const SfSpecParams &params, const AnalyzeOptions &options)
{
    SfSpectrumRequest request;
    request.region = region;
    request.params = params;
    request.db = !options.linear;
    // The cut-off already sits in params.CepFreq; only the option's presence switches smoothing
    // on, so a cut-off from the profile alone does not.
    request.cepSmooth = options.cepsmooth.has_value();
    return sfComputeSpectrum(source, request);
}

SfSonagram analyzeSonagram(const SfAnalysisSource &source, const SfAnalysisRegion &region, const AnalysisJob &job)
{
    return sfComputeSonagram(source, region, job.params,
                             static_cast<int>(job.options.width.value_or(kDefaultSonagramWidth)));
}

std::optional<SfAnalysisRegion> analysisRegion(const SfRecord &rec, const AnalyzeOptions &o, std::string &error)
{
    // Channels count from 0: in a stereo file 1 is the last one accepted and 2 is refused.
    if (o.channel.value_or(0) >= rec.nch) {
        error = "--channel is beyond the file's " + std::to_string(rec.nch) + " channels";
        return std::nullopt;
    }
    // Both bounds may equal the length. In a file of 1000 frames --start 1200 without --end is
    // refused, because the end defaults to 1000 and then lies before the start.
    if (o.end.value_or(rec.len) > rec.len || o.start.value_or(0) > o.end.value_or(rec.len)) {
        error = "the region must lie within the file's " + std::to_string(rec.len) + " frames";
        return std::nullopt;
    }
    return SfAnalysisRegion{o.start.value_or(0), o.end.value_or(rec.len), static_cast<int>(o.channel.value_or(0))};
}

std::string outcomeReason(const FileOutcome &outcome, const std::string &path)
{
    // Call this only for a failed outcome: a done one holds no messages, and back() on an empty
    // vector is undefined.
    const std::string &last = outcome.messages.back();
    return outcome.lastNamesFile ? last : path + ": " + last;
}

FileOutcome analyzeFile(const std::string &path, const AnalysisJob &job, const TableSink &sink, FileSummary *summary)
{
    const AnalyzeOptions &o = job.options;
    ToolSoundFile file;
    openToolSoundFile(path, file);
    if (!file.cannotOpen.empty())
        return failed(kBadArguments, file.cannotOpen, true);
    if (const std::string noFrames = noFramesMessage(path, file); !noFrames.empty())
        return failed(kRefused, noFrames, true);
    const SfRecord &rec = file.head.record();
    if (file.detection.outcome != SfRecognition::Recognised) {
        FileOutcome outcome = failed(kRefused, path + " is not a sound file the readers recognise", true);
        // The readers' own messages go in front, since the last one must stay the reason that
        // outcomeReason picks.
        outcome.messages.insert(outcome.messages.begin(), file.detection.messages.begin(),
                                file.detection.messages.end());
        return outcome;
    }
    std::string problem;
    const std::optional<SfAnalysisRegion> within = analysisRegion(rec, o, problem);
    if (!within)
        return failed(kBadArguments, problem);
    const SfAnalysisRegion region = *within;
    const SfAnalysisSource source = sfAnalysisSource(rec);
    FileOutcome outcome;
    SfSpectrumResult spectrum;
    std::vector<SfChannelLevels> levels;
    const bool spectrumCommand = o.command == AnalyzeCommand::Spectrum;
    switch (o.command) {
    case AnalyzeCommand::Sonagram:
        outcome = sonagram(source, region, job, sink);
        break;
    case AnalyzeCommand::Spectrum:
        spectrum = analyzeSpectrum(source, region, job.params, o);
        if (spectrum.status != SfAnalysisStatus::Done)
            return outcomeOf(spectrum.status);
        outcome = tableOutcome(sink, [&](std::FILE *out) { printSpectrumTable(out, o.format, spectrum, source.sr); });
        break;
    case AnalyzeCommand::Levels:
        levels = sfComputeLevels(source, region);
        // An empty result is the only sign of failure looked at here, so it is reported as
        // unreadable samples.
        if (levels.empty())
            return outcomeOf(SfAnalysisStatus::Unreadable);
        outcome = tableOutcome(sink, [&](std::FILE *out) { printLevelsTable(out, o.format, levels); });
        break;
    }
    if (outcome.status != kDone || summary == nullptr)
        return outcome;
    // Only the Levels branch has filled this by now; the other two pay for the computation just
    // when a summary is wanted.
    if (levels.empty())
        levels = sfComputeLevels(source, region);
    // For the other subcommands spectrum is still default-constructed, so a null pointer keeps
    // summarise from reading it.
    summarise(source, region, job, levels, spectrumCommand ? &spectrum : nullptr, *summary);
    return outcome;
}
