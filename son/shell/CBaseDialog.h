// Base of the program's own modal dialogs: the dialog keeps the number of
// its template (as its object name) and shows the application icon. UI
// thread only.
#pragma once

#include <QDialog>

class CBaseDialog : public QDialog {
public:
    CBaseDialog(int templateId, QWidget *parent = nullptr);

    int templateId() const { return m_templateId; }

private:
    int m_templateId;
};
