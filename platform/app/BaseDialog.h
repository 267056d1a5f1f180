// Base of a program's own modal dialogs: the dialog keeps the number of its
// template (also as its object name) and shows the application's icon (the
// one set with QApplication::setWindowIcon). UI thread only.
#pragma once

#include <QDialog>

namespace orux {

class BaseDialog : public QDialog {
public:
    BaseDialog(int templateId, QWidget *parent = nullptr);

    int templateId() const { return m_templateId; }

private:
    int m_templateId;
};

} // namespace orux
