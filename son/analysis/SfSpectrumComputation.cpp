/*
 * Computes one spectrum for a region, together with the waveform values shown beneath it. The
 * settings are made usable first, and the case, the buffers and the file length check all follow
 * from those, not from the request. An average goes through sfAverageSpectra and then a second
 * pass over the region for the waveform; the other two cases transform the single frame at start.
 * Smoothing comes last, on the finished spectrum.
 */
#include "SfSpectrumComputation.h"

#include "CepstralSmoothing.h"
#include "MinMaxOverview.h"
#include "AveragedSpectrum.h"
#include "SilenceFloor.h"
#include "UsableParams.h"
#include "toolkit/AnalysisWindow.h"
#include "toolkit/PowerSpectrum.h"

#include <algorithm>
#include <new>

namespace {

std::unique_ptr<float[]> newFloats(std::int64_t n)
{
    // nothrow turns a failed allocation into a null pointer that the caller must test; the
    // trailing () zeroes the array.
    return std::unique_ptr<float[]>(new (std::nothrow) float[static_cast<std::size_t>(n)]());
}

// The frame at start, windowed into out.spectrum; raw frames stay in out.waveform.
void singleFrame(const SfAnalysisSource &source, const SfSpectrumRequest &request, const float *window,
                 SfSpectrumResult &out)
{
    const int lfft = out.params.Lfft;
    sfReadFrames(source, out.waveform.get(), nullptr, lfft, request.region.start, request.region.channel);
    // The frame was read without a window so that waveform keeps the raw samples; the windowed
    // copy in spectrum is then transformed in place.
    std::transform(out.waveform.get(), out.waveform.get() + lfft, window, out.spectrum.get(),
                   [](float x, float w) { return x * w; });
    sfSpectrum(out.spectrum.get(), lfft, request.db ? 1 : 0);
    if (request.db)
        sfFloorDecibels(out.spectrum.get(), lfft / 2);
    out.waveformCount = lfft;
    out.frames = 1;
}

SfSpectrumResult failed(SfAnalysisStatus status)
{
    SfSpectrumResult out;
    out.status = status;
    return out;
}

} // namespace

SfSpectrumCase sfSpectrumCaseOf(const SfAnalysisRegion &region, int shift)
{
    if (region.start == region.end)
        return SfSpectrumCase::SingleFrame;
    // With start 1000 and Shift 160, an end of 1100 is a short region, while 1160 is already an
    // average, of one frame. An end before start also lands here.
    if (region.start + shift > region.end)
        return SfSpectrumCase::ShortRegion;
    return SfSpectrumCase::Average;
}

SfSpectrumResult sfComputeSpectrum(const SfAnalysisSource &source, const SfSpectrumRequest &request,
                                   SfAnalysisProgress *progress)
{
    if (source.sr < 1 || !sfReadableChannel(source, request.region.channel))
        return failed(SfAnalysisStatus::Unreadable);
    SfSpectrumResult out;
    out.params = sfUsableSpectrumParams(request.params, source.sr);
    const SfSpecParams &p = out.params;
    // The sum is formed in 64 bits so that it cannot overflow an int. Unlike failed(), this return
    // keeps the usable params in the result.
    if (std::int64_t{p.Lfft} + request.region.start > source.len) {
        out.status = SfAnalysisStatus::ExceedsFile;
        return out;
    }
    out.kind = sfSpectrumCaseOf(request.region, p.Shift);
    out.bins = p.Lfft / 2;
    out.spectrum = newFloats(p.Lfft + 2);
    // Sized for either use: singleFrame writes Lfft raw samples, an overview waveformPoints
    // values.
    out.waveform = newFloats(std::max(p.Lfft, request.waveformPoints));
    std::unique_ptr<float[]> window = newFloats(p.Lfft);
    if (request.cepSmooth)
        out.smoothed = newFloats(p.Lfft + 2);
    if (!out.spectrum || !out.waveform || !window || (request.cepSmooth && !out.smoothed))
        return failed(SfAnalysisStatus::NoMemory);
    sfMakeWindow(window.get(), p.Lfft, p.Lwdw, p.IWin);

    const int points = request.waveformPoints;
    const SfAnalysisRegion &region = request.region;
    if (out.kind == SfSpectrumCase::Average) {
        const SfAverageOutcome average = sfAverageSpectra(source, region, p, window.get(), request.db,
                                                          out.spectrum.get(), progress);
        if (average.status != SfAnalysisStatus::Done)
            return failed(average.status);
        out.frames = average.frames;
        // A negative count becomes 0, for which the overview writes nothing and reports success.
        out.waveformCount = std::max(points, 0);
        out.waveformPairs = sfMinMaxOverviewPairs(region.start, region.end, out.waveformCount);
        if (!sfMinMaxOverview(source, region.channel, region.start, region.end, out.waveformCount,
                              out.waveform.get(), progress)) {
            // The overview returns the same false for a stop and for lack of memory; the progress
            // tells them apart.
            const bool cancelled = progress && progress->cancelRequested();
            return failed(cancelled ? SfAnalysisStatus::Cancelled : SfAnalysisStatus::NoMemory);
        }
    } else {
        if (progress)
            progress->start(1);
        singleFrame(source, request, window.get(), out);
        // The raw frame gives way to an overview when it has more samples than the pane has
        // points: Lfft 4096 with 1000 points becomes 500 pairs over 8 samples each. A short region
        // keeps its raw samples.
        if (out.kind == SfSpectrumCase::SingleFrame && points > 0 && p.Lfft > points) {
            sfMinMaxOverview(source, region.channel, region.start, region.start + p.Lfft,
                             points, out.waveform.get());
            out.waveformCount = points;
            out.waveformPairs = sfMinMaxOverviewPairs(region.start, region.start + p.Lfft, points);
        }
        if (progress)
            progress->advance(1);
    }
    if (out.smoothed)
        sfCepstralSmooth(out.spectrum.get(), out.smoothed.get(), out.bins, source.sr, p.CepFreq);
    return out;
}
