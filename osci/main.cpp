// OruxOsci: starts the real-time monitor of libOruxOsc in its own frame.
#include "osci/COruxOsciApp.h"

int main(int argc, char **argv)
{
    COruxOsciApp app(argc, argv);
    if (!app.initInstance())
        return 1;
    return COruxOsciApp::exec();
}
