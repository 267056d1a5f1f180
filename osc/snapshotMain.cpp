// Shows the monitor capturing a stereo demonstration tone from the simulated
// input and saves a picture of its window once the sonagram strips have
// filled: osc_snapshot FILE.png [WIDTH HEIGHT] (default 1280 800)
#include "osc/COruxOscView.h"
#include "osc/CaptureNotice.h"
#include "osc/DemoTone.h"
#include "platform/audio/DefaultBackend.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: osc_snapshot FILE.png [WIDTH HEIGHT]\n");
        return 2;
    }
    const int width = argc == 4 ? std::atoi(argv[2]) : 1280;
    const int height = argc == 4 ? std::atoi(argv[3]) : 800;
    orux::audio::SimBackend backend;
    backend.setSignal(osc::demoTone);
    orux::audio::setDefaultBackend(&backend);
    int status = 1;
    {
        COruxOscView view;
        view.resize(width, height);
        view.show();
        if (QTest::qWaitForWindowExposed(&view) && view.startMonitoring()) {
            const int buffers = view.panels().sonL.width() + 20;
            for (int i = 0; i < buffers; ++i) {
                backend.advance(static_cast<std::uint64_t>(view.engine().working().bufferFrames()));
                QCoreApplication::sendPostedEvents(&view.engine(), osc::CaptureNotice::kType);
            }
            QCoreApplication::processEvents();
            status = view.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        }
        view.stop();
    }
    orux::audio::setDefaultBackend(nullptr);
    return status;
}
