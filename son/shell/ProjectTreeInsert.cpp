// Inserting analyses into the project tree and handing them to their
// documents.
#include "CMainFrame.h"
#include "COruxSonApp.h"
#include "CProjectTree.h"
#include "CSfAnalysisItem.h"
#include "CSfFft.h"
#include "CSfHead.h"
#include "CSfSon.h"
#include "CSfWav.h"
#include "Document.h"
#include "DocTemplate.h"
#include "MessageBox.h"
#include "ProjectNode.h"
#include "View.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ShellTexts.h"

#include <QMdiArea>
#include <QStatusBar>

namespace {

// Sonagrams and spectra are built from the parameters in store; a waveform needs only its parent.
// The waveform case leaves the switch for the final return, so each path yields an item.
std::unique_ptr<CSfBase> makeItem(AnalysisKind kind, CSfBase &parent, const CSfParam &store)
{
    switch (kind) {
    case AnalysisKind::Sonagram: return std::make_unique<CSfSon>(parent, store);
    case AnalysisKind::Spectrum: return std::make_unique<CSfFft>(parent, store);
    case AnalysisKind::Waveform: break;
    }
    return std::make_unique<CSfWav>(parent);
}

// A sonagram of no frames, a band spectrum of no band or a waveform of no
// length has nothing to show.
bool nothingToAnalyse(AnalysisKind kind, CSfBase &item)
{
    switch (kind) {
    case AnalysisKind::Sonagram: {
        // The cast, like those below, relies on the item having been made by makeItem for the same
        // kind.
        const SfSpan &span = static_cast<CSfSon &>(item).span();
        return span.start == span.end;
    }
    case AnalysisKind::Spectrum: {
        const SfSpecParams &record = static_cast<CSfFft &>(item).params();
        // The limits count only when the band flag is set; without it a spectrum passes whatever
        // they hold. Equal limits are an empty band, so Fmin 500 with Fmax 500 is refused.
        return (record.selFlags & kSfTaskBandSelected) != 0 && !(record.Fmin < record.Fmax);
    }
    case AnalysisKind::Waveform: break;
    }
    return static_cast<CSfWav &>(item).span().length == 0;
}

int imageOf(AnalysisKind kind)
{
    switch (kind) {
    case AnalysisKind::Sonagram: return son_id::kImageSonagram;
    case AnalysisKind::Spectrum: return son_id::kImageSpectrum;
    case AnalysisKind::Waveform: break;
    }
    return son_id::kImageWaveform;
}

} // namespace

int CProjectTree::insertSonagram(CSfBase *parent) { return insertAnalysis(AnalysisKind::Sonagram, parent); }

int CProjectTree::insertSpectrum(CSfBase *parent) { return insertAnalysis(AnalysisKind::Spectrum, parent); }

int CProjectTree::insertWaveform(CSfBase *parent) { return insertAnalysis(AnalysisKind::Waveform, parent); }

// Makes the item, lends it to a new document through the pending slot and gives it to a tree node
// once the document is open. Returns 1 when the node was added, otherwise 0. Until the node exists
// the item is owned here, so each early return after its creation frees it.
int CProjectTree::insertAnalysis(AnalysisKind kind, CSfBase *parent)
{
    if (!parent)
        return 0;
    std::unique_ptr<CSfBase> item = makeItem(kind, *parent, m_app.params());
    // The item names the node it hangs below (a sonagram: the sound file).
    QTreeWidgetItem *anchor = find(static_cast<CSfAnalysisItem &>(*item).parent());
    if (!anchor)
        return 0;
    if (nothingToAnalyse(kind, *item)) {
        // The message alone does not say where a task comes from.
        m_app.mainFrame()->statusBar()->showMessage(QString::fromUtf8(son_shell_text::kNoTaskHint));
        orux::messageBox(QString::fromUtf8(son_shell_text::kNoTask), orux::MessageIcon::Information);
        return 0;
    }

    switch (kind) {
    // The slot only borrows the item. It must be filled before openNewDocument, because the
    // document collects the item while it initialises.
    case AnalysisKind::Sonagram: m_pendingSonagram = static_cast<CSfSon *>(item.get()); break;
    case AnalysisKind::Spectrum: m_pendingSpectrum = static_cast<CSfFft *>(item.get()); break;
    case AnalysisKind::Waveform: m_pendingWaveform = static_cast<CSfWav *>(item.get()); break;
    }
    orux::DocTemplate *maker = m_app.templates().of(kind);
    orux::Document *document = maker ? maker->openNewDocument(m_app.mainFrame()->mdiArea()) : nullptr;
    if (!document) {
        // The item is freed on return, so a slot that no document emptied must not go on pointing
        // to it.
        m_pendingSonagram = nullptr;
        m_pendingSpectrum = nullptr;
        m_pendingWaveform = nullptr;
        return 0;
    }

    // The node owns the item from here on and item is null, which is why the title below is read
    // through the node.
    auto *node = new ProjectNode(std::move(item), m_images.value(imageOf(kind)));
    bindWindow(*node, document->firstView());
    document->setTitle(node->item()->label());
    anchor->addChild(node);
    anchor->setExpanded(true);
    notifyChanged();
    return 1;
}

// The item's window is its document's first view; when that view goes, the
// item forgets it.
void CProjectTree::bindWindow(ProjectNode &node, QWidget *window)
{
    // Without a view there is nothing to bind, and both the item and its node keep a null window.
    if (!window)
        return;
    CSfBase *item = node.item();
    item->setWindow(window);
    node.setWindow(window);
    // When the window goes, windowGone either clears it from an item still in the tree or frees an
    // item that waits in m_closing for this moment. Naming the tree as context drops the
    // connection if the tree is destroyed first.
    connect(window, &QObject::destroyed, this, [this, item] { windowGone(item); });
}

// Hands out the pointer and empties the slot in one step, so a second call gets null. The caller
// does not own the item.
CSfSon *CProjectTree::takePendingSonagram() { return std::exchange(m_pendingSonagram, nullptr); }

CSfFft *CProjectTree::takePendingSpectrum() { return std::exchange(m_pendingSpectrum, nullptr); }

CSfWav *CProjectTree::takePendingWaveform() { return std::exchange(m_pendingWaveform, nullptr); }
