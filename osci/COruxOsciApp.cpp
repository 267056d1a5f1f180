#include "osci/COruxOsciApp.h"

#include "osc/OruxOscExports.h"

#include <QMainWindow>

namespace {
// The profile's company and program, and the main window's title.
constexpr const char *kCompany = "Orux";
constexpr const char *kProgram = "OruxOsc";
} // namespace

COruxOsciApp::COruxOsciApp(int &argc, char **argv) : QApplication(argc, argv) {}

void COruxOsciApp::addDocTemplate(std::unique_ptr<osc::SdiTemplate> docTemplate)
{
    m_template = std::move(docTemplate);
}

bool COruxOsciApp::initInstance()
{
    setOrganizationName(QString::fromUtf8(kCompany));
    setApplicationName(QString::fromUtf8(kProgram));
    InitSdkOruxOscDLL();
    QMainWindow *frame = m_template ? m_template->openNewDocument() : nullptr;
    if (!frame)
        return false;
    frame->show();
    frame->setWindowTitle(QString::fromUtf8(kProgram));
    return true;
}
