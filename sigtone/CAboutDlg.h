// The about box (dialog 100): the program's icon, name and version, and OK.
// UI thread only.
#pragma once

#include <QDialog>

namespace sigtone {

class CAboutDlg final : public QDialog {
public:
    explicit CAboutDlg(QWidget *parent = nullptr);
};

} // namespace sigtone
