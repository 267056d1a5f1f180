// The about box (dialog 100): "About OruxSon", the application icon, the
// version line, the maker's lines and OK. UI thread only.
#pragma once

#include "BaseDialog.h"

class CAboutDlg : public orux::BaseDialog {
public:
    explicit CAboutDlg(QWidget *parent = nullptr);
};
