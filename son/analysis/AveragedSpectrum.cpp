#include "AveragedSpectrum.h"

#include "DecibelSum.h"
#include "ParallelRange.h"
#include "SilenceFloor.h"
#include "OruxFft.h"
#include "toolkit/AverageOfSpectra.h"
#include "toolkit/PowerSpectrum.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace {

// Frames per core before a second core is worth starting.
constexpr std::int64_t kFramesPerPart = 64;

// The longest block the real transform cfast takes; the toolkit's spectrum
// goes another way above it.
constexpr int kLongestRealTransform = 32768;

// Frames read at once. Frames that overlap or touch share one read of their
// span (up to about kFramesPerRead frames), which saves a system call and a
// buffer per frame; frames with gaps between them are read one by one.
constexpr std::int64_t kFramesPerRead = 65536;

std::int64_t framesPerRead(int lfft, int shift)
{
    if (shift > lfft)
        return 1;
    return std::max<std::int64_t>(1, (kFramesPerRead - lfft) / shift + 1);
}

// Adds the spectrum of the windowed block (Lfft + 2 floats, overwritten) to sum.
void addSpectrum(float *block, int lfft, bool db, float *sum)
{
    if (db && lfft <= kLongestRealTransform) {
        cfast(block, lfft);
        sfAccumulateDecibels(sum, block, lfft / 2);
        return;
    }
    sfSpectrum(block, lfft, db ? 1 : 0);
    if (db)
        sfFloorDecibels(block, lfft / 2);
    sfAccumulate(sum, block, lfft / 2);
}

struct PartSum {
    std::unique_ptr<float[]> sum;
    SfAnalysisStatus status = SfAnalysisStatus::Done;
};

void sumFrames(const SfAnalysisSource &source, const SfAnalysisRegion &region, const SfSpecParams &p,
               const float *window, bool db, std::int64_t begin, std::int64_t end, SfAnalysisProgress *progress,
               PartSum &part)
{
    const int lfft = p.Lfft;
    const int bins = lfft / 2;
    const std::int64_t batch = framesPerRead(lfft, p.Shift);
    part.sum.reset(new (std::nothrow) float[static_cast<std::size_t>(bins)]);
    std::unique_ptr<float[]> block(new (std::nothrow) float[static_cast<std::size_t>(lfft) + 2]);
    std::unique_ptr<float[]> raw(new (std::nothrow) float[static_cast<std::size_t>((batch - 1) * p.Shift + lfft)]);
    if (!part.sum || !block || !raw) {
        part.status = SfAnalysisStatus::NoMemory;
        return;
    }
    sfZero(part.sum.get(), bins);
    for (std::int64_t j = begin; j < end; j += batch) {
        const std::int64_t frames = std::min(batch, end - j);
        sfReadFrames(source, raw.get(), nullptr, static_cast<int>((frames - 1) * p.Shift + lfft),
                     region.start + j * p.Shift, region.channel);
        for (std::int64_t b = 0; b < frames; ++b) {
            if (progress && progress->cancelRequested()) {
                part.status = SfAnalysisStatus::Cancelled;
                return;
            }
            const float *frame = raw.get() + b * p.Shift;
            std::transform(frame, frame + lfft, window, block.get(), [](float x, float w) { return x * w; });
            addSpectrum(block.get(), lfft, db, part.sum.get());
            if (progress)
                progress->advance(1);
        }
    }
}

} // namespace

std::int64_t sfAveragedFrames(const SfAnalysisRegion &region, int shift, int lfft, std::int64_t fileFrames)
{
    const std::int64_t span = region.end - region.start;
    const std::int64_t inRegion = span <= 0 ? 1 : (span + shift - 1) / shift;
    const std::int64_t lastWhole = fileFrames - lfft - region.start; // offset of the last whole frame
    const std::int64_t whole = lastWhole < 0 ? 0 : lastWhole / shift + 1;
    return std::max<std::int64_t>(1, std::min(inRegion, whole));
}

SfAverageOutcome sfAverageSpectra(const SfAnalysisSource &source, const SfAnalysisRegion &region,
                                  const SfSpecParams &p, const float *window, bool db, float *mean,
                                  SfAnalysisProgress *progress)
{
    const std::int64_t frames = sfAveragedFrames(region, p.Shift, p.Lfft, source.len);
    if (progress)
        progress->start(frames);
    std::vector<PartSum> parts(static_cast<std::size_t>(sfMaxParts()));
    const int used = sfRunParts(frames, kFramesPerPart, [&](int part, std::int64_t begin, std::int64_t end) {
        sumFrames(source, region, p, window, db, begin, end, progress, parts[static_cast<std::size_t>(part)]);
    });
    const int bins = p.Lfft / 2;
    for (int k = 0; k < used; ++k) {
        const PartSum &part = parts[static_cast<std::size_t>(k)];
        if (part.status != SfAnalysisStatus::Done)
            return {part.status, 0};
        if (k == 0)
            sfScaleCopy(mean, part.sum.get(), bins, 1.0f);
        else
            sfAccumulate(mean, part.sum.get(), bins);
    }
    sfScaleCopy(mean, mean, bins, 1.0f / static_cast<float>(frames));
    return {SfAnalysisStatus::Done, frames};
}
