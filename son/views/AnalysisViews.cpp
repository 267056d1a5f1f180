#include "AnalysisViews.h"

#include "CFftDoc.h"
#include "CFftFrm.h"
#include "CFftScrollView.h"
#include "CHeadWnd.h"
#include "COruxSonApp.h"
#include "CSonDoc.h"
#include "CSonFrm.h"
#include "CSonScrollView.h"
#include "CWavDoc.h"
#include "CWavFrm.h"
#include "CWavScrollView.h"
#include "ShellIcons.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ShellTexts.h"

namespace {

// A template whose documents are Doc, framed by Frame (made from the
// document and app), with TopView as the first pane.
template <class Doc, class Frame, class TopView>
std::unique_ptr<orux::DocTemplate> makeTemplate(COruxSonApp &app)
{
    return std::make_unique<orux::DocTemplate>(
        son_id::kDocument, QString::fromUtf8(son_shell_text::kDocumentString), documentIcon(),
        [&app] { return std::make_unique<Doc>(app.tree()); },
        [&app](std::unique_ptr<orux::Document> document) { return std::make_unique<Frame>(std::move(document), app); },
        [&app](orux::Document &document) { return new TopView(app, document); });
}

} // namespace

AnalysisTemplates analysisTemplates(COruxSonApp &app)
{
    AnalysisTemplates made;
    made.sonagram = makeTemplate<CSonDoc, CSonFrm, CSonScrollView>(app);
    made.spectrum = makeTemplate<CFftDoc, CFftFrm, CFftScrollView>(app);
    made.waveform = makeTemplate<CWavDoc, CWavFrm, CWavScrollView>(app);
    return made;
}

void installAnalysisViews(AppParts &parts)
{
    parts.templates = analysisTemplates;
    parts.headWindow = makeHeadWindow;
}
