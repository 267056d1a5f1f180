// Times one capture buffer in the monitor's view, 1280 × 800, stereo 16-bit
// at 44100 Hz, as the running program spends it: decoding, spectra, pitch
// and drawing every trace into the off-screen image, as the buffer handler
// does it, and then the repaint of the window that shows the image. The
// counter "of_buffer" is the time as a fraction of the buffer's duration.
// The program runs itself once per device-pixel ratio (1, 1.5 and 2, set
// through QT_SCALE_FACTOR) unless QT_SCALE_FACTOR is already set.
#include "osc/COruxOscView.h"
#include "osc/CaptureNotice.h"
#include "osc/DemoTone.h"
#include "platform/audio/DefaultBackend.h"
#include "platform/audio/SimBackend.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRate = 44100;

void oneBuffer(benchmark::State &state)
{
    orux::audio::SimBackend backend;
    backend.setSignal(osc::demoTone);
    orux::audio::AudioBackend *previous = orux::audio::setDefaultBackend(&backend);
    {
        COruxOscView view;
        view.params().Lfft = static_cast<int>(state.range(0));
        view.resize(1280, 800);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view) || !view.startMonitoring()) {
            state.SkipWithError("the view does not capture");
        } else {
            for (auto _ : state) {
                // Making the simulated signal is the sound card's work, not the handler's.
                state.PauseTiming();
                backend.advance(static_cast<std::uint64_t>(state.range(0)));
                state.ResumeTiming();
                QCoreApplication::sendPostedEvents(&view.engine(), osc::CaptureNotice::kType);
                view.repaint();
            }
            state.SetLabel("ratio " + std::to_string(view.devicePixelRatioF()).substr(0, 3));
            const double seconds = static_cast<double>(state.range(0)) / kRate;
            state.counters["of_buffer"] = benchmark::Counter(static_cast<double>(state.iterations()) * seconds,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        }
    }
    orux::audio::setDefaultBackend(previous);
}

BENCHMARK(oneBuffer)->Arg(4096)->Arg(16384)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Runs this program again for each ratio; false when one of the runs failed.
bool runAtEachRatio(char **argv)
{
    bool ok = true;
    for (const char *ratio : {"1", "1.5", "2"}) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            setenv("QT_SCALE_FACTOR", ratio, 1);
            execv("/proc/self/exe", argv);
            _exit(127);
        }
        int status = 0;
        ok = ok && child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return runAtEachRatio(argv) ? 0 : 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The view loads and saves the monitor's settings: keep the runner's own
    // settings out of the timing and untouched.
    const QTemporaryDir settings;
    if (!settings.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
