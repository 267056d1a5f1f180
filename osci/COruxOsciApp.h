// The launcher's application: the host of the monitor library's template.
#pragma once

#include "TerminationSignals.h"
#include "osc/SdiHost.h"

#include <QApplication>

class COruxOsciApp final : public QApplication, public osc::SdiHost {
public:
    COruxOsciApp(int &argc, char **argv);

    void addDocTemplate(std::unique_ptr<osc::SdiTemplate> docTemplate) override;

    // Profile, library, new document, title; false when no frame could be made.
    // From then on SIGTERM, SIGINT and SIGHUP close the windows as the user
    // would, so that an unsaved recording is asked about (and the program
    // goes on when the user keeps it).
    bool initInstance();

private:
    std::unique_ptr<osc::SdiTemplate> m_template;
    std::unique_ptr<orux::TerminationSignals> m_signals;
};
