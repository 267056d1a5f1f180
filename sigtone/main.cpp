// Sigtone: plays a test tone through a sound output.
#include "resources/sigtone/SigtoneTexts.h"
#include "sigtone/CMainFrame.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(sigtone_text::kAppName));
    sigtone::CMainFrame frame;
    frame.show();
    return QApplication::exec();
}
