// Times OruxFft's cfast, cfsst and fft against FFTW's measured
// single-precision plans and KissFFT for n = 256 ... 32768, then prints a
// summary table of ns per transform and the ratio to FFTW.
#include "SummaryReporter.h"

#include "OruxFft.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>
#include <kiss_fft.h>
#include <kiss_fftr.h>

#include <random>
#include <utility>
#if defined(__x86_64__)
#include <pmmintrin.h>
#include <xmmintrin.h>
// Left undefined on other processors, where the #if in main reads it as 0 and drops the SSE calls.
#define ORUX_BENCH_FLUSH_SUBNORMALS 1
#endif

namespace {

// Doubling from 256 to 32768 gives eight lengths, all even, as KissFFT's real transform requires.
constexpr int shortest = 256;
constexpr int longest = 32768;

// FFTW's aligned floats, filled with noise, freed on scope exit.
class Floats {
public:
    explicit Floats(std::size_t count) : m_data(fftwf_alloc_real(count))
    {
        // The fixed seed gives a buffer of a given size the same noise in each run.
        std::mt19937 generator(1);
        std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
        for (std::size_t i = 0; i < count; ++i)
            m_data[i] = uniform(generator);
    }
    ~Floats() { fftwf_free(m_data); }
    // A copy would free the same memory twice.
    Floats(const Floats &) = delete;
    Floats &operator=(const Floats &) = delete;
    // const covers the pointer, not the floats, so the benchmarks can declare their buffers const
    // and still transform them in place.
    float *get() const { return m_data; }

private:
    float *m_data;
};

int length(const benchmark::State &state)
{
    return static_cast<int>(state.range(0));
}

void oruxCfast(benchmark::State &state)
{
    const Floats p(length(state) + 2);
    for (auto _ : state) {
        // The result of one pass is the input of the next; nothing refills the buffer in between.
        cfast(p.get(), length(state));
        benchmark::ClobberMemory();
    }
}

void oruxCfsst(benchmark::State &state)
{
    const Floats p(length(state) + 2);
    for (auto _ : state) {
        cfsst(p.get(), length(state));
        benchmark::ClobberMemory();
    }
}

void oruxFft(benchmark::State &state)
{
    const Floats re(length(state));
    const Floats im(length(state));
    for (auto _ : state) {
        fft(re.get(), im.get(), length(state));
        benchmark::ClobberMemory();
    }
}

// Runs a measured in-place FFTW plan made by makePlan(n, data).
template <class MakePlan>
void fftwInPlace(benchmark::State &state, std::size_t floats, MakePlan makePlan)
{
    const Floats data(floats);
    // The plan is tied to this address, so data must outlive it. Planning with FFTW_MEASURE runs
    // trial transforms, which cost far more than one execution and so stay outside the timed loop.
    const fftwf_plan plan = makePlan(length(state), data.get());
    for (auto _ : state) {
        fftwf_execute(plan);
        benchmark::ClobberMemory();
    }
    fftwf_destroy_plan(plan);
}

void fftwRealForward(benchmark::State &state)
{
    // A real transform of n values gives n / 2 + 1 complex bins, that is n + 2 floats: 256 values
    // need 129 bins, or 258 floats.
    fftwInPlace(state, length(state) + 2, [](int n, float *p) {
        return fftwf_plan_dft_r2c_1d(n, p, reinterpret_cast<fftwf_complex *>(p), FFTW_MEASURE);
    });
}

void fftwRealInverse(benchmark::State &state)
{
    fftwInPlace(state, length(state) + 2, [](int n, float *p) {
        return fftwf_plan_dft_c2r_1d(n, reinterpret_cast<fftwf_complex *>(p), p, FFTW_MEASURE);
    });
}

void fftwComplex(benchmark::State &state)
{
    // n complex values are n interleaved pairs of floats; passing c as both input and output makes
    // the plan work in place.
    fftwInPlace(state, 2 * length(state), [](int n, float *p) {
        auto *c = reinterpret_cast<fftwf_complex *>(p);
        return fftwf_plan_dft_1d(n, c, c, FFTW_FORWARD, FFTW_MEASURE);
    });
}

// KissFFT works out of place only.
void kissRealForward(benchmark::State &state)
{
    const Floats in(length(state));
    const Floats out(length(state) + 2);
    // With no memory handed in, the configuration is allocated on the heap and must be freed after
    // the loop; 0 selects the forward transform.
    const kiss_fftr_cfg config = kiss_fftr_alloc(length(state), 0, nullptr, nullptr);
    for (auto _ : state) {
        kiss_fftr(config, in.get(), reinterpret_cast<kiss_fft_cpx *>(out.get()));
        benchmark::ClobberMemory();
    }
    kiss_fftr_free(config);
}

void kissComplex(benchmark::State &state)
{
    const Floats in(2 * length(state));
    const Floats out(2 * length(state));
    const kiss_fft_cfg config = kiss_fft_alloc(length(state), 0, nullptr, nullptr);
    for (auto _ : state) {
        kiss_fft(config, reinterpret_cast<kiss_fft_cpx *>(in.get()), reinterpret_cast<kiss_fft_cpx *>(out.get()));
        benchmark::ClobberMemory();
    }
    kiss_fft_free(config);
}

} // namespace

int main(int argc, char **argv)
{
#if ORUX_BENCH_FLUSH_SUBNORMALS
    // Repeated in-place transforms drive the data to huge or tiny values;
    // flushing subnormals keeps every library at its normal speed.
    _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
    // The mode above zeroes subnormal results, this one subnormal inputs. Both belong to the
    // calling thread, so they are set before the benchmarks run on it.
    _MM_SET_DENORMALS_ZERO_MODE(_MM_DENORMALS_ZERO_ON);
#endif

    using Function = void (*)(benchmark::State &);
    // The names become the keys of the reporter's table, so they must be its own constants; a
    // result under another name would not be printed.
    const std::pair<const char *, Function> families[] = {
        {SummaryReporter::cfast, oruxCfast},       {SummaryReporter::fftwR2c, fftwRealForward},
        {SummaryReporter::kissR2c, kissRealForward}, {SummaryReporter::cfsst, oruxCfsst},
        {SummaryReporter::fftwC2r, fftwRealInverse}, {SummaryReporter::fft, oruxFft},
        {SummaryReporter::fftwC2c, fftwComplex},     {SummaryReporter::kissC2c, kissComplex},
    };
    for (const auto &[name, function] : families)
        benchmark::RegisterBenchmark(name, function)->RangeMultiplier(2)->Range(shortest, longest);

    // Initialize removes the flags it knows, so an argument left over ends the program before any
    // timing.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
