// Times the overview of a one-hour stereo 16-bit 44.1 kHz file (635 MB,
// made in TMPDIR and read into the page cache first): computing both
// envelopes, and reopening the file when its overview cache is present.
// Targets: the computation at 1 GB/s or more (under 0.65 s), the reopen
// under 50 ms.
#include "BenchSoundFile.h"
#include "EnvelopeTiming.h"

#include "CSfHead.h"
#include "OverviewCache.h"

#include <QFile>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kScreenWidth = 1920;

BenchSoundFile *soundFile = nullptr;

// Answers nothing: the benchmark file is a WAVE file and needs no dialog.
class NoDialogs : public SfFileDialogs {
public:
    std::optional<SoundFileChoice> chooseSoundFile(const QString &, int) override { return std::nullopt; }
    bool editRawFormat(const QString &, RawFormat &) override { return false; }
};

std::unique_ptr<CSfHead> openedHead()
{
    auto head = std::make_unique<CSfHead>(std::make_shared<NoDialogs>());
    head->applyDefaults();
    head->setFileName(QString::fromStdString(soundFile->path()));
    if (!head->openFile())
        return nullptr;
    return head;
}

// Both envelopes, as prepareOverview computes them without a cache.
void computeEnvelopes(benchmark::State &state)
{
    const std::unique_ptr<CSfHead> head = openedHead();
    if (!head) {
        state.SkipWithError("cannot open the benchmark file");
        return;
    }
    timeEnvelopes(state, head->record(), soundFile->bytes(), kScreenWidth);
}

// The first open: detection, both envelopes and writing the cache.
void firstOpen(benchmark::State &state)
{
    const QString cache = overviewCacheName(QString::fromStdString(soundFile->path()));
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(QFile::encodeName(cache).constData());
        state.ResumeTiming();
        const std::unique_ptr<CSfHead> head = openedHead();
        if (!head || !head->prepareOverview(kScreenWidth))
            state.SkipWithError("prepareOverview failed");
    }
    state.SetBytesProcessed(state.iterations() * soundFile->bytes());
}

// A reopen: detection and the overview read from the cache.
void reopenFromCache(benchmark::State &state)
{
    openedHead()->prepareOverview(kScreenWidth); // leaves a valid cache
    for (auto _ : state) {
        const std::unique_ptr<CSfHead> head = openedHead();
        if (!head || !head->prepareOverview(kScreenWidth))
            state.SkipWithError("prepareOverview failed");
    }
}

BENCHMARK(computeEnvelopes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(firstOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(reopenFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarksOnSoundFile(argc, argv, soundFile);
}
