#include "AnalyzeFile.h"

#include "AnalyzeOutput.h"
#include "ChannelLevels.h"
#include "AnalysisPng.h"
#include "ToolSoundFile.h"
#include "resources/son/AnalysisTexts.h"

#include <algorithm>
#include <cstdio>

namespace {

FileOutcome failed(int status, const std::string &message, bool namesFile = false)
{
    FileOutcome outcome;
    outcome.status = status;
    outcome.messages.push_back(message);
    outcome.lastNamesFile = namesFile;
    return outcome;
}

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

FileOutcome tableOutcome(const TableSink &sink, const std::function<void(std::FILE *)> &print)
{
    if (!sink)
        return {};
    const std::string failure = sink(print);
    return failure.empty() ? FileOutcome{} : failed(kBadArguments, failure);
}

SfSpectrumResult spectrumOf(const SfAnalysisSource &source, const SfAnalysisRegion &region, const SfSpecParams &p,
                            const AnalyzeOptions &o)
{
    SfSpectrumRequest request;
    request.region = region;
    request.params = p;
    request.db = !o.linear;
    request.cepSmooth = o.cepsmooth.has_value();
    return sfComputeSpectrum(source, request);
}

std::optional<double> loudestHz(const SfSpectrumResult &result, int sr)
{
    if (result.status != SfAnalysisStatus::Done || result.bins < 1)
        return std::nullopt;
    const float *levels = result.spectrum.get();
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
    AnalyzeOptions inDb = job.options;
    inDb.linear = false;
    inDb.cepsmooth.reset();
    summary.loudestHz = loudestHz(spectrumOf(source, region, job.spectrumParams, inDb), source.sr);
}

FileOutcome sonagram(const SfAnalysisSource &source, const SfAnalysisRegion &region, const AnalysisJob &job,
                     const TableSink &sink, const std::string &picture)
{
    const AnalyzeOptions &o = job.options;
    const SfSonagram son =
        sfComputeSonagram(source, region, job.params, static_cast<int>(o.width.value_or(kDefaultSonagramWidth)));
    if (son.status != SfAnalysisStatus::Done)
        return outcomeOf(son.status);
    // The image first: a script that gets status 2 then sees only the reason.
    if (!o.pgm.empty() && !writeSonagramPgm(o.pgm, son))
        return failed(kBadArguments, "cannot write " + o.pgm);
    if (!picture.empty() && !writeSonagramPng(picture, son, region, source.sr, o.colourMap, o.size))
        return failed(kBadArguments, "cannot write " + picture);
    std::string error;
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

FileOutcome analyzeFile(const std::string &path, const AnalysisJob &job, const TableSink &sink,
                        const std::string &picture, FileSummary *summary)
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
        outcome.messages.insert(outcome.messages.begin(), file.detection.messages.begin(),
                                file.detection.messages.end());
        return outcome;
    }
    const SfAnalysisRegion region{o.start.value_or(0), o.end.value_or(rec.len), static_cast<int>(o.channel.value_or(0))};
    if (o.channel.value_or(0) >= rec.nch)
        return failed(kBadArguments, "--channel is beyond the file's " + std::to_string(rec.nch) + " channels");
    if (o.end.value_or(rec.len) > rec.len || o.start.value_or(0) > o.end.value_or(rec.len))
        return failed(kBadArguments, "the region must lie within the file's " + std::to_string(rec.len) + " frames");
    const SfAnalysisSource source = sfAnalysisSource(rec);
    FileOutcome outcome;
    SfSpectrumResult spectrum;
    std::vector<SfChannelLevels> levels;
    const bool spectrumCommand = o.command == AnalyzeCommand::Spectrum;
    switch (o.command) {
    case AnalyzeCommand::Sonagram:
        outcome = sonagram(source, region, job, sink, picture);
        break;
    case AnalyzeCommand::Spectrum:
        spectrum = spectrumOf(source, region, job.params, o);
        if (spectrum.status != SfAnalysisStatus::Done)
            return outcomeOf(spectrum.status);
        if (!picture.empty() && !writeSpectrumPng(picture, spectrum, source.sr, o.size))
            return failed(kBadArguments, "cannot write " + picture);
        outcome = tableOutcome(sink, [&](std::FILE *out) { printSpectrumTable(out, o.format, spectrum, source.sr); });
        break;
    case AnalyzeCommand::Levels:
        levels = sfComputeLevels(source, region);
        if (levels.empty())
            return outcomeOf(SfAnalysisStatus::Unreadable);
        outcome = tableOutcome(sink, [&](std::FILE *out) { printLevelsTable(out, o.format, levels); });
        break;
    }
    if (outcome.status != kDone || summary == nullptr)
        return outcome;
    if (levels.empty())
        levels = sfComputeLevels(source, region);
    summarise(source, region, job, levels, spectrumCommand ? &spectrum : nullptr, *summary);
    return outcome;
}
