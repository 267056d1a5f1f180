// OruxOsci: starts the real-time monitor of libOruxOsc in its own frame.
#include "osci/COruxOsciApp.h"
#include "StandardOptions.h"
#include "resources/osc/OsciTexts.h"

int main(int argc, char **argv)
{
    // --help, --version and bad options are answered without a display.
    const ProgramUsage usage{osci_text::kCommand, osci_text::kHelp, {}, true, true};
    if (const int status = answerStandardOptions(usage, argc, argv); status >= 0)
        return status;

    COruxOsciApp app(argc, argv);
    if (!app.initInstance())
        return 1;
    return COruxOsciApp::exec();
}
