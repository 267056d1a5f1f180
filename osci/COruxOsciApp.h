// The launcher's application: the host of the monitor library's template.
#pragma once

#include "osc/SdiHost.h"

#include <QApplication>

class COruxOsciApp final : public QApplication, public osc::SdiHost {
public:
    COruxOsciApp(int &argc, char **argv);

    void addDocTemplate(std::unique_ptr<osc::SdiTemplate> docTemplate) override;

    // Profile, library, new document, title; false when no frame could be made.
    bool initInstance();

private:
    std::unique_ptr<osc::SdiTemplate> m_template;
};
