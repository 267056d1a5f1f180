/*
 * Runs a decode on a worker thread while the calling thread stays in a local event loop that keeps
 * a progress dialog alive. The two sides meet in the control object, which carries frame counts
 * one way and the cancel flag the other, and in an atomic flag that ends the loop. The worker is
 * joined before its result is read.
 */
#include "DecodeProgress.h"

#include "resources/son/DecodeCacheTexts.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMainWindow>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kPollMilliseconds = 50;

// Falls back to the active window, which may be null; the dialog then simply has no parent.
QWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(widget) != nullptr && widget->isVisible())
            return widget;
    }
    return QApplication::activeWindow();
}

// Gives 0 until a length is announced, which also avoids dividing by zero. Half the announced
// frames give half the steps, and a file that yields more frames than announced stays at the last
// step.
int progressStep(const DecodeControl &control)
{
    const int64_t announced = control.framesAnnounced;
    if (announced <= 0)
        return 0;
    return static_cast<int>(std::min<int64_t>(son_decode::kProgressSteps,
                                              control.framesDone * son_decode::kProgressSteps / announced));
}

} // namespace

DecodeResult sfDecodeWithProgress(const DecodeCache &cache, int fd, const std::string &path, const DecodeKey &key)
{
    using namespace son_decode;
    DecodeControl control;
    DecodeResult result;
    std::atomic<bool> finished{false};

    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    QProgressDialog dialog(QString(), QString::fromUtf8(kDecodingCancel), 0, kProgressSteps, mainWindow());
    dialog.setLabelText(QString::asprintf(kDecodingLabel, name.toUtf8().constData()));
    dialog.setWindowTitle(QString::fromUtf8(kDecodingTitle));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    // With auto-close and auto-reset on, reaching the last step would hide and reset the dialog
    // while the worker may still be finishing.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&control] { control.cancel = true; });

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollMilliseconds);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        dialog.setValue(progressStep(control));
        if (finished)
            loop.quit();
    });
    std::thread worker([&] {
        // The result is stored before the flag is raised, so the loop cannot end on a half-written
        // result. The lambda refers to locals of this function, hence the join before returning.
        result = cache.decode(fd, path, key, control);
        finished = true;
    });
    dialog.show();
    poll.start();
    loop.exec();
    worker.join();

    // Cancel can arrive after the worker has completed its copy, so the finished entry is removed
    // and the status rewritten.
    if (dialog.wasCanceled() && result.status == DecodeStatus::Done) {
        ::unlink(result.entry.c_str());
        result = {DecodeStatus::Cancelled, {}, {}, result.source};
    }
    return result;
}
