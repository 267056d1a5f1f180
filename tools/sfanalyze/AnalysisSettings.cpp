/*
 * Builds the parameter sets of a run by laying the given command-line options over copies of the
 * profile's records, then refuses a window length that the FFT length in use cannot hold.
 */
#include "AnalysisSettings.h"

#include "CSfParam.h"
#include "UsableParams.h"

#include <type_traits>

namespace {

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
    // Without this, --lfft 512 alone would keep the profile's window length, which may be longer
    // than 512 frames.
    if (o.lfft && !o.lwdw)
        p.Lwdw = p.Lfft;
    return p;
}

} // namespace

std::optional<AnalysisJob> analysisJob(const AnalyzeOptions &options, std::string &error)
{
    const CSfParam store;
    AnalysisJob job{options, {}, settings(store.spectrumRecord(), options)};
    job.params = options.command == AnalyzeCommand::Sonagram ? settings(store.sonagramRecord(), options)
                                                              : job.spectrumParams;
    // Compared after the options are applied, so that --lfft and --lwdw are judged together,
    // whichever came first.
    if (options.lwdw && *options.lwdw > sfUsableLfft(job.params.Lfft)) {
        error = "--lwdw must not exceed the FFT length " + std::to_string(sfUsableLfft(job.params.Lfft));
        return std::nullopt;
    }
    return job;
}
