/*
 * Averages the spectra of successive frames Shift apart. Each part of the frame range adds its
 * spectra into a sum of its own, so the threads share no accumulator; once all have finished, the
 * calling thread adds the sums in order of part and divides by the frame count. With db set it is
 * the dB values that are averaged, not the powers.
 */
#include "SpectrumAverage.h"

#include "DecibelSum.h"
#include "ParallelRange.h"
#include "OruxFft.h"
#include "toolkit/AverageOfSpectra.h"
#include "toolkit/PowerSpectrum.h"

#include <memory>
#include <new>
#include <vector>

namespace {

// Frames per core before a second core is worth starting.
constexpr std::int64_t kFramesPerPart = 64;

// The longest block the real transform cfast takes; the toolkit's spectrum
// goes another way above it.
constexpr int kLongestRealTransform = 32768;

// Adds the spectrum of the windowed block (Lfft + 2 floats, overwritten) to sum.
void addSpectrum(float *block, int lfft, bool db, float *sum)
{
    // The short way takes the logarithm and the addition in one vectorised pass; longer blocks and
    // magnitudes go through sfSpectrum and are added separately.
    if (db && lfft <= kLongestRealTransform) {
        cfast(block, lfft);
        sfAccumulateDecibels(sum, block, lfft / 2);
        return;
    }
    sfSpectrum(block, lfft, db ? 1 : 0);
    sfAccumulate(sum, block, lfft / 2);
}

// What one part hands back; sum is a complete total only while status is Done.
struct PartSum {
    std::unique_ptr<float[]> sum;
    SfAnalysisStatus status = SfAnalysisStatus::Done;
};

// Allocates its own sum and block, so parts can run side by side. Failure is left in part.status,
// since the job has no return value.
void sumFrames(const SfAnalysisSource &source, const SfAnalysisRegion &region, const SfSpecParams &p,
               const float *window, bool db, std::int64_t begin, std::int64_t end, SfAnalysisProgress *progress,
               PartSum &part)
{
    const int lfft = p.Lfft;
    const int bins = lfft / 2;
    part.sum.reset(new (std::nothrow) float[static_cast<std::size_t>(bins)]);
    std::unique_ptr<float[]> block(new (std::nothrow) float[static_cast<std::size_t>(lfft) + 2]);
    if (!part.sum || !block) {
        part.status = SfAnalysisStatus::NoMemory;
        return;
    }
    sfZero(part.sum.get(), bins);
    for (std::int64_t j = begin; j < end; ++j) {
        if (progress && progress->cancelRequested()) {
            part.status = SfAnalysisStatus::Cancelled;
            return;
        }
        sfReadFrames(source, block.get(), window, lfft, region.start + j * p.Shift, region.channel);
        addSpectrum(block.get(), lfft, db, part.sum.get());
        if (progress)
            progress->advance(1);
    }
}

} // namespace

std::int64_t sfAveragedFrames(const SfAnalysisRegion &region, int shift)
{
    const std::int64_t span = std::int64_t{region.end} - region.start;
    // Rounds up so that each start below end counts: a span of 1000 with shift 160 gives 7 frames,
    // the last at 960. An empty or reversed region counts as 1, which also keeps the division by
    // frames valid.
    return span <= 0 ? 1 : (span + shift - 1) / shift;
}

SfAverageOutcome sfAverageSpectra(const SfAnalysisSource &source, const SfAnalysisRegion &region,
                                  const SfSpecParams &p, const float *window, bool db, float *mean,
                                  SfAnalysisProgress *progress)
{
    const std::int64_t frames = sfAveragedFrames(region, p.Shift);
    if (progress)
        progress->start(frames);
    std::vector<PartSum> parts(static_cast<std::size_t>(sfMaxParts()));
    const int used = sfRunParts(frames, kFramesPerPart, [&](int part, std::int64_t begin, std::int64_t end) {
        sumFrames(source, region, p, window, db, begin, end, progress, parts[static_cast<std::size_t>(part)]);
    });
    const int bins = p.Lfft / 2;
    for (int k = 0; k < used; ++k) {
        const PartSum &part = parts[static_cast<std::size_t>(k)];
        // One unfinished part voids the whole average; mean may by then hold the sums of earlier
        // parts and must not be used.
        if (part.status != SfAnalysisStatus::Done)
            return {part.status, 0};
        // The first part overwrites mean, so the caller need not clear it.
        if (k == 0)
            sfScaleCopy(mean, part.sum.get(), bins, 1.0f);
        else
            sfAccumulate(mean, part.sum.get(), bins);
    }
    sfScaleCopy(mean, mean, bins, 1.0f / static_cast<float>(frames));
    return {SfAnalysisStatus::Done, frames};
}
