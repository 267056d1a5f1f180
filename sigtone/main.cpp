// Sigtone: plays a test tone through a sound output.
#include "SetAsideNotice.h"
#include "StandardOptions.h"
#include "resources/sigtone/SigtoneTexts.h"
#include "sigtone/CMainFrame.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // --help, --version and bad options are answered without a display.
    const ProgramUsage usage{sigtone_text::kAppName, sigtone_text::kHelp, {}, true, true};
    if (const int status = answerStandardOptions(usage, argc, argv); status >= 0)
        return status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(sigtone_text::kAppName));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(sigtone_text::kDesktopFileName));
    // Outlives the frame, which saves the settings as it closes.
    const orux::SetAsideNotice settingsNotice(QString::fromUtf8(sigtone_text::kSettingsReset));
    sigtone::CMainFrame frame;
    frame.show();
    return QApplication::exec();
}
