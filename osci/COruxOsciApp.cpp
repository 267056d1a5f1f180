/*
 * Brings up the launcher's window from the template held here. The template has to arrive through
 * addDocTemplate by the time InitSdkOruxOscDLL returns, or start-up fails.
 */
#include "osci/COruxOsciApp.h"

#include "osc/OruxOscExports.h"
#include "resources/osc/OsciTexts.h"

#include <QMainWindow>

COruxOsciApp::COruxOsciApp(int &argc, char **argv) : QApplication(argc, argv) {}

void COruxOsciApp::addDocTemplate(std::unique_ptr<osc::SdiTemplate> docTemplate)
{
    // A second template replaces and destroys the first.
    m_template = std::move(docTemplate);
}

bool COruxOsciApp::initInstance()
{
    setOrganizationName(QString::fromUtf8(osci_text::kCompany));
    setApplicationName(QString::fromUtf8(osci_text::kProgram));
    setDesktopFileName(QString::fromUtf8(osci_text::kDesktopFileName));
    InitSdkOruxOscDLL();
    QMainWindow *frame = m_template ? m_template->openNewDocument() : nullptr;
    if (!frame)
        return false;
    frame->show();
    // Set after the document is made, so it overrides a title given there.
    frame->setWindowTitle(QString::fromUtf8(osci_text::kProgram));
    m_signals = std::make_unique<orux::TerminationSignals>([](int) { closeAllWindows(); });
    return true;
}
