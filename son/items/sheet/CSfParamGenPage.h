// The "General" page of the parameter sheet (template 147): the reference
// frequency with a correction in cents, the note notation and the data-log
// file, typed or chosen with "...". UI thread only.
#pragma once

#include "SfSheetValues.h"
#include "SheetProblem.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

class CSfParamGenPage : public QWidget {
public:
    CSfParamGenPage(const SfGenPageValues &values, QWidget *parent = nullptr);

    // Reads the controls into the page's values (the notation list without
    // a selection keeps its value) and returns them.
    const SfGenPageValues &takeValues();

    // A data-log path that names a folder (ends in '/' or is one) fails.
    std::optional<SheetProblem> check() const;

private:
    void browse();

    SfGenPageValues m_values;
    QLineEdit *m_frequency = nullptr;
    QLineEdit *m_cents = nullptr;
    QComboBox *m_notation = nullptr;
    QLineEdit *m_path = nullptr;
};
