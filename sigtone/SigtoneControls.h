// The controls of the test-tone form and their layout. Each control's
// object name is its control number (e.g. "1003" for START), so that tests
// find them with findChild. UI thread only.
#pragma once

#include <array>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace sigtone {

struct SigtoneControls {
    QComboBox *device = nullptr;
    QComboBox *sampleRate = nullptr;
    QComboBox *mode = nullptr;
    QComboBox *blockLength = nullptr;
    QButtonGroup *signal = nullptr; // ids are the ToneSignal values
    std::array<QRadioButton *, 4> signalButtons{};
    QLineEdit *freq = nullptr;
    QLineEdit *level = nullptr; // "dBFS"
    QRadioButton *peak = nullptr;
    QRadioButton *rms = nullptr;
    QPushButton *start = nullptr;
    QPushButton *stop = nullptr;
};

// Creates every control as a child of form, lays them out and fills the
// fixed lists ("Sampling Rate", "Mode", "Block Length"); the device list stays
// empty. form must not have a layout yet.
SigtoneControls buildSigtoneControls(QWidget &form);

} // namespace sigtone
