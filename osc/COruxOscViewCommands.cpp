// The view's commands: capture, recording, saving and the parameter dialog.
#include "osc/COruxOscView.h"

#include "MessageBox.h"
#include "osc/COscParamDlg.h"
#include "osc/OscParamRules.h"
#include "osc/OscSettings.h"
#include "osc/WavChooser.h"
#include "osc/WavWriter.h"
#include "resources/osc/OscRecordTexts.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

bool COruxOscView::startMonitoring()
{
    const bool started = m_engine.startMonitoring();
    notifyState();
    return started;
}

bool COruxOscView::startRecording()
{
    if (!m_store.exists()) {
        orux::messageBox(QString::fromUtf8(osc_text::kStoreMissing).arg(QString::fromStdString(m_store.error())),
                         orux::MessageIcon::Error);
        return false;
    }
    const bool started = m_engine.startRecording();
    notifyState();
    return started;
}

void COruxOscView::stop()
{
    m_engine.stop();
    notifyState();
}

void COruxOscView::rewind()
{
    m_engine.rewind();
    notifyState();
}

void COruxOscView::notifyState()
{
    if (m_stateListener)
        m_stateListener();
}

void COruxOscView::endRecording(const QString &text)
{
    m_engine.endRecording();
    tellAfterBuffer(text);
    notifyState();
}

void COruxOscView::tellAfterBuffer(const QString &text)
{
    // The buffer handler finishes first; the box must not nest inside it.
    QTimer::singleShot(0, this, [this, text] { orux::messageBox(text, orux::MessageIcon::Error); });
}

void COruxOscView::captureLost(const QString &why)
{
    tellAfterBuffer(why);
    notifyState();
}

COruxOscView::SaveOutcome COruxOscView::save()
{
    if (m_store.size() == 0)
        return SaveOutcome::NothingToSave;
    stop();
    QString folder;
    // Without the settings key the dialog still opens: the recording matters more than its folder.
    const bool haveKey = osc::loadInitialDir(folder);
    const QString path = osc::chooseWavFile(this, folder);
    if (haveKey)
        osc::saveInitialDir(path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
    if (path.isEmpty())
        return SaveOutcome::Cancelled;
    const osc::OscWorking &w = m_engine.working();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string error = osc::saveWav(m_store, path.toStdString(), {w.nch, w.sr, w.bps});
    QApplication::restoreOverrideCursor();
    if (!error.empty()) {
        orux::messageBox(QString::fromUtf8(osc_text::kSaveFailed).arg(path, QString::fromStdString(error)),
                         orux::MessageIcon::Error);
        return SaveOutcome::Failed;
    }
    m_store.rewind();
    return SaveOutcome::Saved;
}

void COruxOscView::offerRecording()
{
    while (m_store.size() > 0) {
        const orux::MessageAnswer answer = orux::messageBox(QString::fromUtf8(osc_text::kSaveOnClose),
                                                            orux::MessageIcon::Error, orux::MessageButtons::YesNo);
        if (answer != orux::MessageAnswer::Yes) {
            m_store.rewind();
            return;
        }
        save();
    }
}

void COruxOscView::editParameters()
{
    stop();
    const osc::OscWorking before = m_engine.working();
    COscParamDlg dialog(m_params, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.takeBack(m_params);
    osc::correctParams(m_params, osc::CaptureEngine::inputChannels(m_params.DeviceID));
    startMonitoring();
    repaintAll();
    if (m_params.Sr != before.sr || m_params.Nch != before.nch || m_params.Bps != before.bps) {
        rewind();
        startMonitoring();
    }
}
