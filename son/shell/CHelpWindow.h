// The help page of the program in a window of its own that stays open
// beside the main window. UI thread only.
#pragma once

#include <QDialog>

class QTextBrowser;

class CHelpWindow : public QDialog {
public:
    explicit CHelpWindow(QWidget *parent = nullptr);

    // Shows the window and scrolls to the section anchor (empty: the top).
    void showAt(const QString &anchor);

    QTextBrowser &browser() const { return *m_browser; }

private:
    QTextBrowser *m_browser;
};
