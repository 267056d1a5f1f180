// OruxSon: the analysis program. Everything it does lives in the son_*
// libraries; the parts not given here fall back to the shell's own.
#include "AnalysisViews.h"
#include "COruxSonApp.h"
#include "DialogHooks.h"
#include "ShellCommandLine.h"
#include "StandardOptions.h"
#include "resources/son/ShellTexts.h"

#include <QApplication>

#include <utility>

int main(int argc, char **argv)
{
    // --help, --version and bad options are answered without a display.
    const ProgramUsage usage{son_shell_text::kAppName, son_shell_text::kHelp, shellOptions(), true, true};
    if (const int status = answerStandardOptions(usage, argc, argv); status >= 0)
        return status;

    QApplication qt(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(son_shell_text::kDesktopFileName));
    int result = 1;
    {
        AppParts parts;
        parts.dialogs = programDialogs();
        parts.templates = analysisTemplates;
        parts.headWindow = analysisHeadWindow;
        COruxSonApp app(std::move(parts));
        if (app.initInstance(QApplication::arguments().mid(1)))
            result = QApplication::exec();
    }
    return result;
}
