/*
 * Connects the controls to the settings and the player. The constructor loads the settings, fills
 * the device list and shows the stored values; after that the signal, the level reference and the
 * frequency go into m_settings as the user changes them, while start() reads the rest from the
 * controls just before playing. An event filter on the focusable children catches the S key and
 * the moment the frequency field loses focus. Destruction stops the player and saves m_settings.
 */
#include "sigtone/CSigtoneFormView.h"

#include "MessageBox.h"
#include "platform/audio/DefaultBackend.h"
#include "resources/sigtone/SigtoneTexts.h"
#include "sigtone/NumberText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace sigtone {

namespace {

using orux::audio::AudioError;

void showError(AudioError error)
{
    const std::string_view text = orux::audio::audioErrorText(error);
    orux::messageBox(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), orux::MessageIcon::Warning,
                     orux::MessageButtons::Ok);
}

QString numberText(double value)
{
    return QString::fromStdString(gText(value));
}

// Drops the sign, so a level typed as -6 or as 6 gives 6, meaning 6 dB below full scale. Text that
// is no number gives 0.
double magnitudeOf(const QLineEdit &edit)
{
    return std::fabs(numberFromText(edit.text().toStdString()));
}

bool hasOutputDevice()
{
    return !orux::audio::defaultBackend().devices(orux::audio::AudioDirection::Output).empty();
}

} // namespace

CSigtoneFormView::CSigtoneFormView(QWidget *parent)
    : QWidget(parent), m_settings(loadSigtoneSettings()), m_player(m_settings),
      m_controls(buildSigtoneControls(*this))
{
    fillDeviceList();
    selectStoredEntries();

    connect(m_controls.start, &QPushButton::clicked, this, &CSigtoneFormView::start);
    connect(m_controls.stop, &QPushButton::clicked, this, &CSigtoneFormView::stop);
    connect(m_controls.signal, &QButtonGroup::idClicked, this,
            [this](int id) { chooseSignal(static_cast<ToneSignal>(id)); });
    connect(m_controls.peak, &QRadioButton::clicked, this, [this] { chooseLevelReference(LevelReference::Peak); });
    connect(m_controls.rms, &QRadioButton::clicked, this, [this] { chooseLevelReference(LevelReference::Rms); });

    // Key events go to the focused control first; only those can take focus.
    for (QWidget *child : findChildren<QWidget *>())
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(this);
}

CSigtoneFormView::~CSigtoneFormView()
{
    stop();
    saveSigtoneSettings(m_settings);
}

void CSigtoneFormView::start()
{
    stop();
    // A device that stop() could not close is still open here; stop() has already shown the error,
    // so start() just gives up.
    if (m_player.isOpen() || !hasOutputDevice())
        return;
    readControls();
    if (const AudioError error = m_player.start(); error != AudioError::None)
        showError(error);
}

void CSigtoneFormView::stop()
{
    if (const AudioError error = m_player.stop(); error != AudioError::None)
        showError(error);
}

bool CSigtoneFormView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Holding the key down would toggle on every repeat.
        if (key->key() == Qt::Key_S && !key->isAutoRepeat()) {
            if (m_player.isOpen())
                stop();
            else
                start();
        }
    } else if (event->type() == QEvent::FocusOut && watched == m_controls.freq) {
        takeFreq();
    }
    // The base class returns false, so the event still goes on to the control: an S typed in the
    // level field toggles playback and is also entered.
    return QWidget::eventFilter(watched, event);
}

void CSigtoneFormView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_controls.start->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// List index and DeviceID are the same number: 0 is the default device and entry i + 1 is the
// backend's device i. Without a device there is one entry, at index 0.
void CSigtoneFormView::fillDeviceList()
{
    const auto devices = orux::audio::defaultBackend().devices(orux::audio::AudioDirection::Output);
    if (devices.empty()) {
        m_controls.device->addItem(QString::fromUtf8(sigtone_text::kNoDevice));
        return;
    }
    m_controls.device->addItem(QString::fromUtf8(sigtone_text::kDefaultDevice));
    for (const orux::audio::AudioDeviceInfo &device : devices)
        m_controls.device->addItem(QString::fromStdString(device.name));
}

void CSigtoneFormView::selectStoredEntries()
{
    // A device that has gone since the settings were stored shows the default.
    m_controls.device->setCurrentIndex(m_settings.DeviceID < m_controls.device->count() ? m_settings.DeviceID : 0);
    m_controls.sampleRate->setCurrentIndex(m_settings.Sr);
    m_controls.mode->setCurrentIndex(static_cast<int>(m_settings.Mode));
    m_controls.blockLength->setCurrentIndex(m_settings.BlockLength);
    m_controls.level->setText(numberText(m_settings.dB));
    m_controls.signalButtons[static_cast<std::size_t>(m_settings.Signal)]->setChecked(true);
    // setChecked() does not emit idClicked, so this call brings the frequency field and the level
    // buttons up to date.
    chooseSignal(m_settings.Signal);
}

// currentIndex() is -1 when nothing is selected; max() turns that into 0, the first entry. Nch is
// derived from Mode here, so the two agree whenever playback starts.
void CSigtoneFormView::readControls()
{
    m_settings.DeviceID = std::max(0, m_controls.device->currentIndex());
    m_settings.Sr = std::max(0, m_controls.sampleRate->currentIndex());
    m_settings.Mode = static_cast<ChannelMode>(std::max(0, m_controls.mode->currentIndex()));
    m_settings.Nch = channelsOf(m_settings.Mode);
    // With Noise the field is empty and would be read as 0, wiping out the frequency kept for the
    // other signals.
    if (m_settings.Signal != ToneSignal::Noise)
        m_settings.Freq = magnitudeOf(*m_controls.freq);
    m_settings.dB = magnitudeOf(*m_controls.level);
    m_settings.BlockLength = std::max(0, m_controls.blockLength->currentIndex());
}

void CSigtoneFormView::chooseSignal(ToneSignal signal)
{
    m_settings.Signal = signal;
    // Noise has no frequency: its field stays empty, and Freq keeps its value
    // for the other signals.
    const bool noise = signal == ToneSignal::Noise;
    m_controls.freq->setReadOnly(noise);
    m_controls.freq->setText(noise ? QString() : numberText(m_settings.Freq));
    showLevelReference();
}

void CSigtoneFormView::chooseLevelReference(LevelReference reference)
{
    m_settings.Rms = reference;
    showLevelReference();
}

// Leaves m_settings.Rms alone, so a choice of Rms shows again when the user goes from Sinus to
// Noise. A click pops a button up and checks it, which is why chooseLevelReference() calls this
// too: for Sinus and Pulse it restores the look.
void CSigtoneFormView::showLevelReference()
{
    // Sinus and Pulse are always measured at their peak: both buttons look
    // pushed and neither is selected.
    const bool peakOnly = m_settings.Signal == ToneSignal::Sinus || m_settings.Signal == ToneSignal::Pulse;
    m_controls.peak->setDown(peakOnly);
    m_controls.rms->setDown(peakOnly);
    m_controls.peak->setChecked(!peakOnly && m_settings.Rms == LevelReference::Peak);
    m_controls.rms->setChecked(!peakOnly && m_settings.Rms == LevelReference::Rms);
}

// Stores the typed value before a later choice of signal rewrites the field from m_settings.Freq.
void CSigtoneFormView::takeFreq()
{
    if (m_settings.Signal != ToneSignal::Noise)
        m_settings.Freq = magnitudeOf(*m_controls.freq);
}

} // namespace sigtone
