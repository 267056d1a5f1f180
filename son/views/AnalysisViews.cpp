/*
 * Assembles the window templates from factories, without creating a window itself. A template
 * holds a document factory, a frame factory and the factory of its top view; in a split window the
 * frame factory also carries the factory of the lower view. The lambdas refer to host, so host has
 * to outlive the templates.
 */
#include "AnalysisViews.h"

#include "CFftDoc.h"
#include "CFftFrm.h"
#include "CFftScrollView.h"
#include "CFftScrollView2.h"
#include "CHeadWnd.h"
#include "CSonDoc.h"
#include "CSonFrm.h"
#include "CSonScrollView.h"
#include "CSonScrollView2.h"
#include "CWavDoc.h"
#include "CWavFrm.h"
#include "CWavScrollView.h"
#include "ViewHost.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ShellTexts.h"

namespace {

// Makes a pane of class View for host.
template <class View>
orux::ChildFrame::ViewFactory pane(ViewHost &host)
{
    // Returns a raw pointer, so whoever calls the factory has to take charge of the view.
    return [&host](orux::Document &document) { return new View(host, document); };
}

// The steps common to the three windows: the same document id, document string and icon go into
// each template, and only the factories differ. They are taken by value and moved on.
std::unique_ptr<orux::DocTemplate> makeTemplate(const ViewHost &host, orux::DocTemplate::DocumentFactory makeDocument,
                                                orux::DocTemplate::FrameFactory makeFrame,
                                                orux::ChildFrame::ViewFactory makeTop)
{
    return std::make_unique<orux::DocTemplate>(son_id::kDocument, QString::fromUtf8(son_shell_text::kDocumentString),
                                               host.documentIcon(), std::move(makeDocument), std::move(makeFrame),
                                               std::move(makeTop));
}

// A window of Doc in a two-pane Frame: Top over Bottom.
template <class Doc, class Frame, class Top, class Bottom>
std::unique_ptr<orux::DocTemplate> splitTemplate(ViewHost &host)
{
    return makeTemplate(host, [&host] { return std::make_unique<Doc>(host); },
                        [&host](std::unique_ptr<orux::Document> document) {
                            // The lower pane's factory goes to the frame, while the top pane's
                            // goes to the template. Swapping Top and Bottom in the template
                            // arguments therefore swaps the panes.
                            return std::make_unique<Frame>(std::move(document), host, pane<Bottom>(host));
                        },
                        pane<Top>(host));
}

} // namespace

AnalysisTemplates analysisTemplates(ViewHost &host)
{
    AnalysisTemplates made;
    made.sonagram = splitTemplate<CSonDoc, CSonFrm, CSonScrollView, CSonScrollView2>(host);
    made.spectrum = splitTemplate<CFftDoc, CFftFrm, CFftScrollView, CFftScrollView2>(host);
    // The waveform window has a single pane, so its frame takes no view factory and splitTemplate
    // does not fit.
    made.waveform = makeTemplate(host, [&host] { return std::make_unique<CWavDoc>(host); },
                                 [&host](std::unique_ptr<orux::Document> document) {
                                     return std::make_unique<CWavFrm>(std::move(document), host);
                                 },
                                 pane<CWavScrollView>(host));
    return made;
}

HeadWindowPort *analysisHeadWindow(ViewHost &host, QWidget *bar) { return makeHeadWindow(host, bar); }
