// Shows the monitor capturing a stereo demonstration tone from the simulated
// input and saves a picture of its window once the sonagram strips have
// filled: osc_snapshot FILE.png
#include "osc/COruxOscView.h"
#include "osc/CaptureNotice.h"
#include "osc/DemoTone.h"
#include "platform/audio/DefaultBackend.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: osc_snapshot FILE.png\n");
        return 2;
    }
    orux::audio::SimBackend backend;
    backend.setSignal(osc::demoTone);
    orux::audio::setDefaultBackend(&backend);
    int status = 1;
    {
        COruxOscView view;
        view.resize(1280, 800);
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
