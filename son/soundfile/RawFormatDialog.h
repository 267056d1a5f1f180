// The raw-format dialog: file name, rate, channels, bytes per sample, data
// offset and byte order of a headerless file. OK checks the fields with
// checkRawFormat and, on a problem, shows its message and stays open with
// that field selected. UI thread only.
#pragma once

#include "RawFormat.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

class RawFormatDialog : public QDialog {
public:
    RawFormatDialog(const QString &fileName, const RawFormat &initial, QWidget *parent = nullptr);

    // The values of the last accepted OK.
    RawFormat accepted() const { return m_accepted; }

    // The edit of a field and the "MSB" button, for tests that type into them.
    QLineEdit *field(RawField which) const { return m_fields[static_cast<int>(which)]; }
    QRadioButton *msbButton() const { return m_msb; }

    void accept() override;

private:
    QLineEdit *m_fields[kRawFieldCount] = {};
    QRadioButton *m_msb = nullptr;
    RawFormat m_accepted;
};
