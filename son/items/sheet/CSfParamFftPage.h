// A page of the parameter sheet for one spectral analysis: the "SON" tab
// (template 138, the sonagram settings; floor, lowest frequency and hop
// shown but fixed) or the "FFT" tab (template 140, the spectrum settings
// with the axes, the method and the cepstral cut-off). Choosing an FFT
// length sets window and hop to it and shows every control from the page's
// values again; "Ra:", "Max:" and the cut-off reach the values when their
// edit is left, the other edits only when the sheet is accepted. UI thread
// only.
#pragma once

#include "SfSheetValues.h"
#include "SheetProblem.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;

class CSfParamFftPage : public QWidget {
public:
    // templateId is son_sheet_id::kSonPage or kFftPage.
    CSfParamFftPage(int templateId, const SfFftPageValues &values, QWidget *parent = nullptr);

    // Reads every control into the page's values (a list or radio group
    // without a selection, and the cut-off while it is hidden, keep theirs)
    // and returns them.
    const SfFftPageValues &takeValues();

    // The first check the texts fail, in order: "Max:" above "Min:", "Ra:"
    // above 0, "Shift:" above 0.
    std::optional<SheetProblem> check() const;

private:
    void buildSpectralControls(QGridLayout *grid);
    void buildDisplayControls(QVBoxLayout *column);
    void showValues();
    void showCutOff();
    void lfftChosen(int index);
    void methodClicked(int method);
    void takeCutOff();
    // The edit to focus for a check on edit, which this tab may show fixed.
    QWidget *focusFor(QLineEdit *edit, QWidget *instead) const;

    SfFftPageValues m_values;
    QComboBox *m_lfft = nullptr;
    QComboBox *m_window = nullptr;
    QLineEdit *m_lwdw = nullptr;
    QLineEdit *m_shift = nullptr;
    QLineEdit *m_floor = nullptr;
    QLineEdit *m_range = nullptr;
    QLineEdit *m_fmin = nullptr;
    QLineEdit *m_fmax = nullptr;
    // FFT tab only; null on the SON tab.
    QCheckBox *m_levelAuto = nullptr;
    QButtonGroup *m_levelScale = nullptr;
    QCheckBox *m_frequencyAuto = nullptr;
    QButtonGroup *m_frequencyScale = nullptr;
    QButtonGroup *m_method = nullptr;
    QLineEdit *m_cepFreq = nullptr;
};
