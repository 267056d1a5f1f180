// OruxSon: the analysis program. Everything it does lives in the son_*
// libraries; the parts not given here fall back to the shell's own.
#include "AnalysisViews.h"
#include "COruxSonApp.h"
#include "DialogHooks.h"

#include <QApplication>

#include <utility>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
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
