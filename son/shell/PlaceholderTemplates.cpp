/*
 * Assembles the templates from which sonagram, spectrum and waveform windows are opened. Each one
 * holds factories that run later, when a window opens: one for the document, one for the frame and
 * one for the top view. They keep a reference to the application, which must therefore outlive
 * them.
 */
#include "AnalysisTemplates.h"
#include "COruxSonApp.h"
#include "PlaceholderDoc.h"
#include "PlaceholderFrame.h"
#include "PlaceholderView.h"
#include "ShellIcons.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ShellTexts.h"

namespace {

// Pop-up indexes of the view menu: 0 spectrum views, 2 sonagram and
// waveform views; -1 the sonagram's lower pane.
constexpr int kSpectrumMenu = 0;
constexpr int kTimeMenu = 2;
constexpr int kNoMenu = -1;

orux::ChildFrame::ViewFactory viewMaker(COruxSonApp &app, int contextMenu, bool publishesHead)
{
    // The menu index and the flag are captured by value, since the factory runs after this call
    // has returned.
    return [&app, contextMenu, publishesHead](orux::Document &document) {
        return new PlaceholderView(app, document, contextMenu, publishesHead);
    };
}

std::unique_ptr<orux::DocTemplate> makeTemplate(COruxSonApp &app, AnalysisKind kind,
                                                orux::ChildFrame::ViewFactory top,
                                                orux::ChildFrame::ViewFactory bottom)
{
    return std::make_unique<orux::DocTemplate>(
        son_id::kDocument, QString::fromUtf8(son_shell_text::kDocumentString), documentIcon(),
        [&app, kind] { return std::make_unique<PlaceholderDoc>(app.tree(), kind); },
        [&app, bottom](std::unique_ptr<orux::Document> document) {
            // bottom is copied for each frame and not moved, so one template can open several
            // windows.
            return std::make_unique<PlaceholderFrame>(std::move(document), app.tree(), bottom);
        },
        std::move(top));
}

} // namespace

AnalysisTemplates placeholderTemplates(COruxSonApp &app)
{
    AnalysisTemplates made;
    // Only the upper pane publishes, so activating the lower one leaves the head's selection as it
    // is.
    made.sonagram = makeTemplate(app, AnalysisKind::Sonagram, viewMaker(app, kTimeMenu, true),
                                 viewMaker(app, kNoMenu, false));
    made.spectrum = makeTemplate(app, AnalysisKind::Spectrum, viewMaker(app, kSpectrumMenu, false),
                                 viewMaker(app, kSpectrumMenu, false));
    // The empty bottom factory makes PlaceholderFrame::createClient take its path for a single
    // view.
    made.waveform = makeTemplate(app, AnalysisKind::Waveform, viewMaker(app, kTimeMenu, true), {});
    return made;
}
