// The frame of an analysis window. Closing it by the user removes the item
// of its active view from the project tree, which closes the windows of the
// items below it too. UI thread only.
#pragma once

#include "ChildFrame.h"

class ViewHost;

class CBaseFrm : public orux::ChildFrame {
public:
    CBaseFrm(std::unique_ptr<orux::Document> document, ViewHost &host);

protected:
    void onSystemClose() override;

private:
    ViewHost &m_host;
};
