// Times the sonagram and the averaged spectrum of one hour of stereo 16-bit
// 44.1 kHz sound (635 MB, made in TMPDIR and read into the page cache
// first), as the windows compute them on channel 0 of the whole file.
// Targets: the sonagram (W = 960, Lfft 1024) in a few milliseconds, since
// it reads only W blocks; the averaged spectrum (Lfft 2048, Shift 2048)
// under 0.5 s.
#include "../overview/BenchSoundFile.h"

#include "FormatDetection.h"
#include "SonagramComputation.h"
#include "SfSpectrumComputation.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

BenchSoundFile *soundFile = nullptr;

// The benchmark file's record, open for reading.
class OpenRecord {
public:
    OpenRecord()
    {
        std::strncpy(m_rec.name, soundFile->path().c_str(), sizeof m_rec.name - 1);
        m_rec.fd = ::open(m_rec.name, O_RDONLY);
        m_ok = m_rec.fd >= 0 && detectFormat(m_rec).outcome == SfRecognition::Recognised;
    }
    ~OpenRecord()
    {
        if (m_rec.fd >= 0)
            ::close(m_rec.fd);
    }
    OpenRecord(const OpenRecord &) = delete;
    OpenRecord &operator=(const OpenRecord &) = delete;

    bool ok() const { return m_ok; }
    SfAnalysisSource source() const { return sfAnalysisSource(m_rec); }
    SfAnalysisRegion wholeChannel0() const { return {0, static_cast<std::uint32_t>(m_rec.len), 0}; }

private:
    SfRecord m_rec;
    bool m_ok = false;
};

SfSpecParams settings(int lfft, int iwin)
{
    SfSpecParams p;
    p.Lfft = p.Lwdw = p.Shift = lfft;
    p.IWin = iwin;
    p.Floor = p.Range = 70;
    p.Fmax = 8000.0f;
    return p;
}

void sonagram(benchmark::State &state)
{
    const OpenRecord rec;
    if (!rec.ok()) {
        state.SkipWithError("cannot open the benchmark file");
        return;
    }
    for (auto _ : state) {
        const SfSonagram son = sfComputeSonagram(rec.source(), rec.wholeChannel0(), settings(1024, 4), 960);
        if (son.status != SfAnalysisStatus::Done)
            state.SkipWithError("sonagram failed");
        benchmark::DoNotOptimize(son.indices.get());
    }
}

// Argument 0: window index (0 rectangle, 2 Hanning); argument 1: values of
// the lower pane's overview (0: the spectrum alone; 3840: as a window on a
// 1920-pixel screen computes it).
void averagedSpectrum(benchmark::State &state)
{
    const OpenRecord rec;
    if (!rec.ok()) {
        state.SkipWithError("cannot open the benchmark file");
        return;
    }
    SfSpectrumRequest request;
    request.region = rec.wholeChannel0();
    request.params = settings(2048, static_cast<int>(state.range(0)));
    request.waveformPoints = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const SfSpectrumResult result = sfComputeSpectrum(rec.source(), request);
        if (result.status != SfAnalysisStatus::Done)
            state.SkipWithError("spectrum failed");
        benchmark::DoNotOptimize(result.spectrum.get());
    }
    state.SetBytesProcessed(state.iterations() * soundFile->bytes());
}

BENCHMARK(sonagram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(averagedSpectrum)
    ->ArgNames({"window", "overview"})
    ->Args({0, 0})
    ->Args({2, 0})
    ->Args({2, 3840})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarksOnSoundFile(argc, argv, soundFile);
}
