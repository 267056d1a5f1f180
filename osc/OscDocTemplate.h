// The monitor's single-document template: document 128 with the frame
// CSDKMainFrame and the view COruxOscView.
#pragma once

#include "osc/SdiHost.h"

class OscDocTemplate final : public osc::SdiTemplate {
public:
    int resourceId() const override;
    QString documentString() const override;
    QMainWindow *openNewDocument() override;
};
