// The play-options dialog "Playoptions" (template 143): output device,
// block length and count, display refresh, play ratio (shown, fixed), play
// with cursor and 8-to-16-bit conversion. OK checks the number fields
// (refresh 1 ... 1000 ms, ratio 10 ... 200 % while it can be edited) and
// stays open with the standard message on the first bad one. UI thread only.
#pragma once

#include "PlayOptionsValues.h"

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

class CSfPlayOptionsDialog : public QDialog {
public:
    // deviceNames: the device list's entries, the default device first.
    CSfPlayOptionsDialog(const PlayOptionsValues &values, const std::vector<QString> &deviceNames,
                         QWidget *parent = nullptr);

    // The values of the last accepted OK.
    const PlayOptionsValues &values() const { return m_values; }

    void accept() override;

private:
    // The field's number when it is a whole number within min ... max;
    // otherwise shows the standard message, focuses the field and is false.
    bool readField(QLineEdit *field, int min, int max, std::int32_t &value);

    PlayOptionsValues m_values;
    QComboBox *m_devices = nullptr;
    QComboBox *m_blockLength = nullptr;
    QComboBox *m_blockCount = nullptr;
    QLineEdit *m_refresh = nullptr;
    QLineEdit *m_ratio = nullptr;
    QCheckBox *m_playWithCursor = nullptr;
    QCheckBox *m_convert = nullptr;
};

// The device list's entries from the sound system: the default output
// device's name and then every output device's, or the one entry "no device
// driver installed" when there is none.
std::vector<QString> playDeviceNames();
