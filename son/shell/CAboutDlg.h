// The about box (dialog 100): "About OruxSon", the application icon, the
// version line, the maker's lines and OK. UI thread only.
#pragma once

#include "CBaseDialog.h"

class CAboutDlg : public CBaseDialog {
public:
    explicit CAboutDlg(QWidget *parent = nullptr);
};
