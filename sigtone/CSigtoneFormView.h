// The test-tone form: every control of the program, the settings it shows
// (read from the store at creation, written back at destruction) and the
// player. START and STOP, the signal and level-reference buttons, the "Freq"
// edit (taken when it loses the focus) and the S key, which toggles playback
// from any control and still reaches that control. Destroying the form
// stops playback. UI thread only.
#pragma once

#include "sigtone/SigtoneControls.h"
#include "sigtone/SigtoneSettings.h"
#include "sigtone/TonePlayer.h"

#include <QWidget>

namespace sigtone {

class CSigtoneFormView final : public QWidget {
public:
    explicit CSigtoneFormView(QWidget *parent = nullptr);
    ~CSigtoneFormView() override;

    // STOP, then, when that closed the device and the system has an output
    // device, reads the controls into the settings and starts playing; a
    // device error is shown in a message box.
    void start();
    // Stops playing and closes the device; a device error is shown and the
    // device then stays open.
    void stop();

    const SigtoneSettings &settings() const { return m_settings; }
    const TonePlayer &player() const { return m_player; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Return or Enter that no control took presses the default button START.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillDeviceList();
    void selectStoredEntries();
    void readControls();
    void chooseSignal(ToneSignal signal);
    void chooseLevelReference(LevelReference reference);
    void showLevelReference();
    void takeFreq();

    SigtoneSettings m_settings;
    TonePlayer m_player;
    SigtoneControls m_controls;
};

} // namespace sigtone
