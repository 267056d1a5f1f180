// The test-tone program's window: the form, a menu with "E&xit" and the
// about box. Its size is the form's: it cannot be resized, minimised or
// maximised. UI thread only.
#pragma once

#include "sigtone/CSigtoneFormView.h"

#include <QMainWindow>

namespace sigtone {

class CMainFrame final : public QMainWindow {
public:
    explicit CMainFrame(QWidget *parent = nullptr);

    CSigtoneFormView &form() { return *m_form; }

private:
    void buildMenus();

    CSigtoneFormView *m_form; // owned by the window as its central widget
};

} // namespace sigtone
