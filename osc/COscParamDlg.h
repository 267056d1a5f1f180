// The "Parameter" dialog: every setting of the monitor, filled from a
// COscParams and read back after OK. A number outside its limits keeps the
// dialog open with the range message; "FMax" is checked at every change.
#pragma once

#include "BaseDialog.h"
#include "osc/COscParams.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

class QGridLayout;

class COscParamDlg final : public orux::BaseDialog {
public:
    explicit COscParamDlg(const COscParams &params, QWidget *parent = nullptr);

    // The dialog's values with their conversions, uncorrected.
    void takeBack(COscParams &params) const;

    void accept() override;

private:
    void fill(const COscParams &params);
    void checkFmax();
    // False (after the range message, with the field selected) when a field is out of its limits.
    bool validate();
    QLineEdit *addNumber(QGridLayout &grid, int row, const char *label, int id);
    QComboBox *addList(QGridLayout &grid, int row, const char *label, int id);
    QButtonGroup *addRadios(QGridLayout &grid, int row, const char *label, int firstId, const char *const *texts,
                            int count);

    int m_openedRate;
    QComboBox *m_device;
    QLineEdit *m_skip;
    QLineEdit *m_rate;
    QLineEdit *m_channels;
    QLineEdit *m_bps;
    QComboBox *m_lfft;
    QComboBox *m_window;
    QLineEdit *m_floor;
    QLineEdit *m_range;
    QLineEdit *m_fmin;
    QLineEdit *m_fmax;
    QButtonGroup *m_xScale;
    QButtonGroup *m_peak;
    QComboBox *m_wavMax;
    QLineEdit *m_rmsMin;
    double m_fmaxValue = 0.0;
};
