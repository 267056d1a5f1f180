// The view's commands: capture, recording, saving and the parameter dialog.
#include "osc/COruxOscView.h"

#include "MessageBox.h"
#include "osc/COscParamDlg.h"
#include "osc/OscParamRules.h"
#include "resources/osc/OscRecordTexts.h"

#include <QTimer>

bool COruxOscView::startMonitoring()
{
    const bool started = m_engine.startMonitoring();
    notifyState();
    return started;
}

bool COruxOscView::startRecording()
{
    if (!m_store->exists()) {
        orux::messageBox(QString::fromUtf8(osc_text::kStoreMissing).arg(QString::fromStdString(m_store->error())),
                         orux::MessageIcon::Error);
        return false;
    }
    bool started = m_engine.startRecording();
    if (started) {
        const osc::OscWorking &w = m_engine.working();
        // Named before the first byte arrives, so that a take left behind can be saved exactly.
        if (!m_store->setFormat({w.nch, w.sr, w.bps})) {
            m_engine.endRecording();
            started = false;
            orux::messageBox(QString::fromUtf8(osc_text::kStoreFailed).arg(QString::fromStdString(m_store->error())),
                             orux::MessageIcon::Error);
        }
    }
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
    if (!offerRecording())
        return;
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
    if (m_store->size() == 0)
        return SaveOutcome::NothingToSave;
    stop();
    const SaveOutcome outcome = osc::saveTake(this, *m_store);
    if (outcome == SaveOutcome::Saved)
        m_store->rewind();
    return outcome;
}

bool COruxOscView::offerRecording()
{
    while (m_store->size() > 0) {
        const orux::MessageAnswer answer = orux::messageBox(QString::fromUtf8(osc_text::kSaveOnClose),
                                                            orux::MessageIcon::Error, orux::MessageButtons::YesNo);
        if (answer == orux::MessageAnswer::No) {
            m_store->rewind();
            return true;
        }
        // Esc or a closed box: the user has not decided, so the take stays.
        if (answer != orux::MessageAnswer::Yes)
            return false;
        save();
    }
    return true;
}

void COruxOscView::editParameters()
{
    stop();
    const osc::OscWorking before = m_engine.working();
    COscParamDlg dialog(m_params, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    COscParams chosen = m_params;
    dialog.takeBack(chosen);
    osc::correctParams(chosen, osc::CaptureEngine::inputChannels(chosen.DeviceID));
    const bool newFormat = chosen.Sr != before.sr || chosen.Nch != before.nch || chosen.Bps != before.bps;
    // A new capture format empties the recording; a take the user keeps keeps the old settings.
    if (newFormat && !offerRecording())
        return;
    m_params = chosen;
    startMonitoring();
    repaintAll();
    if (newFormat) {
        rewind();
        startMonitoring();
    }
}
