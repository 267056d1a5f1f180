// The head bar: the dock bar around the head window. It keeps its docked and
// its floating size apart, both starting at its dialog template's size, so
// that a bar floated again comes back at the size it last had afloat and a
// docked bar keeps its height. UI thread only.
#pragma once

#include "CBaseDlgBar.h"

class CHeadDlgBar : public CBaseDlgBar {
public:
    explicit CHeadDlgBar(QWidget *parent);

    // Docked: the main window's width plus the border, and the last docked
    // height. Floating: the last floating size.
    QSize dockedSize() const { return m_docked; }
    QSize floatingSize() const { return m_floating; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void floatingChanged(bool floating);

    QSize m_docked;
    QSize m_floating;
};
