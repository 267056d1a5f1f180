// The project bar (dialog 136, bar 137): a read-only information text
// (edit 1003) above the project tree (1002). Views, the head bar and the
// overview's progress write their status texts into the information text;
// it wraps long lines and grows to show a longer text whole. UI thread only.
#pragma once

#include "CBaseDlgBar.h"

class COruxSonApp;
class CProjectTree;
class QPlainTextEdit;

class CProjectBar : public CBaseDlgBar {
public:
    CProjectBar(COruxSonApp &app, QWidget *parent = nullptr);

    CProjectTree &tree() const { return *m_tree; }
    QPlainTextEdit &infoEdit() const { return *m_info; }

    // Shows text (lines end in "\r\n"; long lines wrap) with the next
    // repaint, never at once; an empty text clears it. The last text set is
    // the one shown.
    void setInfoText(const QString &text);
    // For the progress of work that holds this thread (no paint is under
    // way and none would follow until it ends): sets text and paints it now.
    void showProgressNow(const QString &text);
    // The text as last set.
    QString infoText() const { return m_infoText; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutClient();

    QWidget *m_client;
    QPlainTextEdit *m_info;
    CProjectTree *m_tree;
    QString m_infoText;
};
