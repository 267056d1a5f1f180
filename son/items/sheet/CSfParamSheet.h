// The analysis parameter sheet "Analysis": the tabs "SON", "FFT" and
// "General" with OK and Cancel. OK checks each tab that has been shown, in
// order; the first failure stays open on its tab with the message and the
// focus on the field to mend. The sheet edits copies of the values; the
// caller writes them back (runParameterSheet). UI thread only.
#pragma once

#include "SfSheetValues.h"

#include <QDialog>

class CSfParamFftPage;
class CSfParamGenPage;
class QTabWidget;

class CSfParamSheet : public QDialog {
public:
    CSfParamSheet(const SfSheetValues &values, QWidget *parent = nullptr);

    // The edited values; a tab never shown keeps the values it was given.
    SfSheetValues values();

    // The tab widget (owned by the sheet), for switching tabs.
    QTabWidget *tabs() const { return m_tabs; }

    void accept() override;

private:
    void tabShown(int index);

    SfSheetValues m_given;
    QTabWidget *m_tabs = nullptr;
    CSfParamFftPage *m_son = nullptr;
    CSfParamFftPage *m_fft = nullptr;
    CSfParamGenPage *m_general = nullptr;
    bool m_shown[3] = {true, false, false}; // the first tab is shown on opening
};
