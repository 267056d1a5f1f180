/*
 * Builds a sonagram in two stages. First the columns, shared between threads, each read a windowed
 * frame, take its RMS level and store its lowest bins in dB. Only when every column is finished is
 * the loudest level known, and the grey scale hangs from that, so the mapping to indices runs
 * afterwards on the calling thread. A stop or a failed allocation discards the partial result.
 */
#include "SonagramComputation.h"

#include "ParallelRange.h"
#include "SilenceFloor.h"
#include "UsableParams.h"
#include "toolkit/AnalysisWindow.h"
#include "toolkit/PowerSpectrum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace {

// Columns per worker before a second core is worth starting.
constexpr std::int64_t kColumnsPerPart = 8;

template <typename T>
std::unique_ptr<T[]> newArray(std::size_t n)
{
    // The elements are left uninitialised, so each must be written before it is read; null means
    // that memory ran short.
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]);
}

// Borrows everything it points to, so the owners must outlive the run. Threads share one job
// without locks because each column writes only its own rms value and its own stretch of levels.
struct ColumnJob {
    const SfAnalysisSource &source;
    const SfAnalysisRegion &region;
    const SfSpecParams &params;
    const float *window;
    int width;
    int height;
    float *levels; // height values per column
    float *rms;
    SfAnalysisProgress *progress;
};

// Columns begin..end; false when cancelled or out of memory.
bool computeColumns(const ColumnJob &job, std::int64_t begin, std::int64_t end)
{
    const int lfft = job.params.Lfft;
    std::unique_ptr<float[]> block = newArray<float>(static_cast<std::size_t>(lfft) + 2);
    if (!block)
        return false;
    for (std::int64_t i = begin; i < end; ++i) {
        if (job.progress && job.progress->cancelRequested())
            return false;
        const int column = static_cast<int>(i);
        const std::int64_t frame = sfSonagramColumnFrame(column, job.width, job.region);
        sfReadFrames(job.source, block.get(), job.window, lfft, frame, job.region.channel);
        // The RMS level has to be taken before sfSpectrum, which overwrites the windowed samples
        // in block with levels.
        job.rms[column] = static_cast<float>(sfRmsLevelDb(block.get(), lfft));
        sfSpectrum(block.get(), lfft, 1);
        std::copy_n(block.get(), job.height, job.levels + i * job.height);
        if (job.progress)
            job.progress->advance(1);
    }
    return true;
}

// The loudest finite level, or 0 when every level is minus infinity (silence).
float loudest(const float *levels, std::size_t n)
{
    // A NaN level is passed over, since std::max keeps its first argument when the comparison is
    // false.
    float best = -std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < n; ++k)
        best = std::max(best, levels[k]);
    return std::isfinite(best) ? best : 0.0f;
}

} // namespace

std::int64_t sfSonagramColumnFrame(int column, int width, const SfAnalysisRegion &region)
{
    if (width < 1)
        return region.start;
    const double len = region.end >= region.start ? double(region.end - region.start) : 0.0;
    // Adding 0.5 before truncation rounds to the nearest frame: 4 columns over 100 .. 110 start at
    // 100, 103, 105 and 108.
    return static_cast<std::int64_t>(column * (len / width) + region.start + 0.5);
}

std::uint8_t sfGreyIndex(float v, double floorLevel, double scale)
{
    // Written as a negation so that NaN also gives 0 and never reaches the conversion to an
    // integer.
    if (!(v > floorLevel))
        return 0;
    const double index = scale * (v - floorLevel);
    // With Range 50 the scale is 5.12: a level 25 dB above the floor gives 128, and the loudest
    // gives 256, which the cap brings down to 255.
    return index >= 255.0 ? 255 : static_cast<std::uint8_t>(index);
}

SfSonagram sfComputeSonagram(const SfAnalysisSource &source, const SfAnalysisRegion &region,
                             const SfSpecParams &params, int width, SfAnalysisProgress *progress)
{
    SfSonagram out;
    if (width < 1 || source.sr < 1 || !sfReadableChannel(source, region.channel)) {
        out.status = SfAnalysisStatus::Unreadable;
        return out;
    }
    SfSpecParams p = sfUsableSonagramParams(params, source.sr);
    // Lfft 512 with Fmax 5000 at 16000 Hz gives 160 rows; the limits keep at least one row and no
    // more bins than the transform yields.
    const int height =
        std::clamp(static_cast<int>(p.Lfft * static_cast<double>(p.Fmax) / source.sr), 1, p.Lfft / 2);
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<float[]> window = newArray<float>(static_cast<std::size_t>(p.Lfft));
    std::unique_ptr<float[]> levels = newArray<float>(cells);
    out.rms = newArray<float>(static_cast<std::size_t>(width));
    out.indices = newArray<std::uint8_t>(cells);
    if (!window || !levels || !out.rms || !out.indices) {
        out = SfSonagram{};
        out.status = SfAnalysisStatus::NoMemory;
        return out;
    }
    sfMakeWindow(window.get(), p.Lfft, p.Lwdw, p.IWin);
    if (progress)
        progress->start(width);
    const ColumnJob job{source, region, p, window.get(), width, height, levels.get(), out.rms.get(), progress};
    // One flag per possible part. char rather than bool, because vector<bool> packs its elements
    // into shared bits and two threads writing neighbours would race.
    std::vector<char> finished(static_cast<std::size_t>(sfMaxParts()), 0);
    const int parts = sfRunParts(width, kColumnsPerPart, [&](int part, std::int64_t begin, std::int64_t end) {
        finished[static_cast<std::size_t>(part)] = computeColumns(job, begin, end);
    });
    if (std::count(finished.begin(), finished.begin() + parts, 1) != parts) {
        const bool cancelled = progress && progress->cancelRequested();
        out = SfSonagram{};
        out.status = cancelled ? SfAnalysisStatus::Cancelled : SfAnalysisStatus::NoMemory;
        return out;
    }

    p.maxLevel = loudest(levels.get(), cells);
    // The greys use the exact floor; only the stored Floor is truncated, so -10.5 with Range 50
    // maps from -60.5 and stores -60.
    const double floorLevel = static_cast<double>(p.maxLevel) - p.Range;
    p.Floor = static_cast<std::int32_t>(floorLevel);
    const double scale = 256.0 / p.Range;
    // Column c, row r shows bin H - 1 - r: the highest bin at the top.
    for (int r = 0; r < height; ++r) {
        std::uint8_t *row = out.indices.get() + static_cast<std::size_t>(r) * width;
        // levels is laid out column by column, so moving one pixel to the right skips height
        // values.
        const float *bin = levels.get() + (height - 1 - r);
        for (int c = 0; c < width; ++c)
            row[c] = sfGreyIndex(bin[static_cast<std::size_t>(c) * height], floorLevel, scale);
    }
    out.params = p;
    out.levels = std::move(levels);
    out.width = width;
    out.height = height;
    return out;
}
