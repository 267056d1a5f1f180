/*
 * Gives the host a new document template; a failed cast does nothing.
 */
#include "osc/OruxOscExports.h"

#include "osc/OscDocTemplate.h"

#include <QCoreApplication>

extern "C" void InitSdkOruxOscDLL()
{
    if (auto *host = dynamic_cast<osc::SdiHost *>(QCoreApplication::instance()))
        host->addDocTemplate(std::make_unique<OscDocTemplate>());
}
