// Times the first open of a one-hour stereo 16-bit FLAC file (the decode into
// the cache and both overview envelopes) against the reference decoder
// `flac -d` writing the same file as WAVE, and a reopen (the copy and the
// overview from their caches) against opening the same samples as WAVE.
// Each reports the ratio of the two in one run: goals 1.2 or less for the
// first open, about 1 for the reopen. Needs the `flac` program.
#include "BenchSoundFile.h"

#include "CSfHead.h"
#include "NoDialogs.h"
#include "OverviewCache.h"

#include <QFile>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kScreenWidth = 1920;

BenchSoundFile *soundFile = nullptr;

std::string flacPath() { return soundFile->path() + ".flac"; }

double seconds(const std::function<bool()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    if (!work())
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool openWithOverview(const std::string &path)
{
    CSfHead head(std::make_shared<NoDialogs>());
    head.applyDefaults();
    head.setFileName(QString::fromStdString(path));
    return head.openFile() && head.prepareOverview(kScreenWidth);
}

void removeCaches(const std::string &path)
{
    std::filesystem::remove_all(DecodeCache::defaultFolder());
    std::remove(QFile::encodeName(overviewCacheName(QString::fromStdString(path))).constData());
}

bool run(const std::string &command) { return std::system(command.c_str()) == 0; }

void firstOpenAgainstFlacDecoder(benchmark::State &state)
{
    const std::string flac = flacPath();
    const std::string wave = flac + ".wav";
    double ours = 0;
    double reference = 0;
    for (auto _ : state) {
        removeCaches(flac);
        ours += seconds([&] { return openWithOverview(flac); });
        reference += seconds([&] { return run("flac -s -d -f -o '" + wave + "' '" + flac + "'"); });
        std::filesystem::remove(wave);
    }
    state.counters["orux_s"] = ours / static_cast<double>(state.iterations());
    state.counters["flac_d_s"] = reference / static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / reference;
}

void reopenAgainstWave(benchmark::State &state)
{
    const std::string flac = flacPath();
    openWithOverview(flac);              // leaves the decoded copy and its overview
    openWithOverview(soundFile->path()); // and the WAVE file's overview
    double ours = 0;
    double wave = 0;
    for (auto _ : state) {
        ours += seconds([&] { return openWithOverview(flac); });
        wave += seconds([&] { return openWithOverview(soundFile->path()); });
    }
    state.counters["orux_ms"] = 1000 * ours / static_cast<double>(state.iterations());
    state.counters["wave_ms"] = 1000 * wave / static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / wave;
    removeCaches(flac);
}

BENCHMARK(firstOpenAgainstFlacDecoder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(reopenAgainstWave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    BenchSoundFile made;
    soundFile = &made;
    // The cache goes into TMPDIR with the files, not into the user's own.
    const std::string cacheHome = std::filesystem::path(made.path()).parent_path() / "decode-bench-cache";
    ::setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);
    if (!run("flac -s -f -o '" + flacPath() + "' '" + made.path() + "'")) {
        std::fprintf(stderr, "decode_bench: needs the flac program\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(flacPath());
    std::filesystem::remove_all(cacheHome);
    std::remove(QFile::encodeName(overviewCacheName(QString::fromStdString(flacPath()))).constData());
    soundFile = nullptr;
    return 0;
}
