/*
 * Saves a recording store as a WAV file at a path the user picks, and settles the stores left in a
 * folder one by one. The leftover loop adopts a store, asks about it and passes it to the same
 * save routine as any other take. A store goes only after No or a completed save; otherwise keep()
 * must run before the loop's object ends.
 */
#include "osc/TakeSaver.h"

#include "MessageBox.h"
#include "osc/OscSettings.h"
#include "osc/WavChooser.h"
#include "osc/WavWriter.h"
#include "resources/osc/OscRecordTexts.h"

#include <QApplication>
#include <QFileInfo>

namespace osc {

SaveOutcome saveTake(QWidget *parent, const RecordStore &store)
{
    if (store.size() == 0)
        return SaveOutcome::NothingToSave;
    QString folder;
    // Without the settings key the dialog still opens: the recording matters more than its folder.
    const bool haveKey = loadInitialDir(folder);
    const QString path = chooseWavFile(parent, folder);
    // Comes before the cancel check, so a cancelled dialog gets here too, with an empty folder;
    // /home/a/take.wav gives /home/a.
    if (haveKey)
        saveInitialDir(path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
    if (path.isEmpty())
        return SaveOutcome::Cancelled;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string error = saveWav(store, path.toStdString(), store.format());
    // Restored before the error is looked at, so the message box doesn't appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!error.empty()) {
        orux::messageBox(QString::fromUtf8(osc_text::kSaveFailed).arg(path, QString::fromStdString(error)),
                         orux::MessageIcon::Error);
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

void offerLeftoverTakes(QWidget *parent, const std::string &folder)
{
    for (const std::string &path : leftoverStores(folder)) {
        RecordStore store(RecordStore::Adopt{}, path);
        if (!store.exists())
            continue; // another run took it meanwhile, or its format is unknown: the files stay
        const WavFormat &f = store.format();
        // Bytes to frames to seconds: 1764000 bytes of 16-bit stereo at 44100 Hz are 441000
        // frames, 10.0 s. The cast keeps the fraction.
        const double seconds = static_cast<double>(store.size()) / f.blockAlign() / f.sr;
        const QString question = QString::fromUtf8(osc_text::kLeftoverTake)
                                     .arg(seconds, 0, 'f', 1)
                                     .arg(f.sr)
                                     .arg(f.nch)
                                     .arg(8 * f.bps);
        const orux::MessageAnswer answer =
            orux::messageBox(question, orux::MessageIcon::Question, orux::MessageButtons::YesNo);
        if (answer == orux::MessageAnswer::No)
            continue;
        // A dismissed question skips saveTake; an empty store yields NothingToSave and is kept as
        // well.
        if (answer != orux::MessageAnswer::Yes || saveTake(parent, store) != SaveOutcome::Saved)
            store.keep();
    }
}

} // namespace osc
