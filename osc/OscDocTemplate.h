// The monitor's single-document template: document 128 with the frame
// CSDKMainFrame and the view COruxOscView.
#pragma once

#include "SetAsideNotice.h"
#include "osc/SdiHost.h"

class OscDocTemplate final : public osc::SdiTemplate {
public:
    OscDocTemplate();

    int resourceId() const override;
    QString documentString() const override;
    QMainWindow *openNewDocument() override;

private:
    // Lives as long as the host keeps the template, past the frame, whose
    // view saves the settings as it closes.
    orux::SetAsideNotice m_settingsNotice;
};
