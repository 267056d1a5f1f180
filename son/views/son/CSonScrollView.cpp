/*
 * Computes a sonagram on a worker and draws, prints and tabulates the result. onInitialUpdate and
 * spanChanged reset the cursor and call compute, which copies the settings for the worker; when it
 * returns, takeSonagram splits the result between the view (image and levels) and the item
 * (settings and RMS values). taskSpan is the gate for drawing, status text and printing: it gives
 * null while the computation runs or after a cancel. Colour commands recolour the finished image
 * without computing again.
 */
#include "CSonScrollView.h"

#include "CSfHead.h"
#include "CSfSon.h"
#include "CSonDoc.h"
#include "HeadSelection.h"
#include "LevelWindow.h"
#include "MessageBox.h"
#include "MetadataInfoText.h"
#include "SonPrintPage.h"
#include "SonTexts.h"
#include "SonagramComputation.h"
#include "SonagramValues.h"
#include "SonagramImage.h"
#include "SonagramPicture.h"
#include "ViewHost.h"
#include "Profile.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ParamProfile.h"
#include "resources/son/SonTexts.h"
#include "resources/son/ViewLayout.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/TextFormat.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cstring>
#include <memory>

using namespace son_sonagram;

namespace {

// The command of each map, in the order of kColourMaps.
constexpr int kColourCommands[] = {son_id::kSonColourGrey,    son_id::kSonColourViridis,
                                   son_id::kSonColourMagma,   son_id::kSonColourInferno,
                                   son_id::kSonColourCividis, son_id::kSonColourGreyInverted};
// Commands and maps are paired by index, so this stops the build when the counts differ; it can't
// notice a different order.
static_assert(std::size(kColourCommands) == kColourMaps.size());

// An empty result tells commandState and runCommand that the command isn't a colour choice and
// belongs to the base class.
std::optional<ColourMap> colourMapOfCommand(int id)
{
    for (std::size_t k = 0; k < kColourMaps.size(); ++k)
        if (kColourCommands[k] == id)
            return kColourMaps[k];
    return std::nullopt;
}

// The profile's map; grey when it names none.
ColourMap storedColourMap()
{
    const std::string name = orux::settings::profileString(son_param::kSectionSon, son_param::kColourMap,
                                                           son_param::kColourMapDefault);
    // A name that matches no map, such as one edited by hand in the profile, also ends up as grey.
    return colourMapNamed(name).value_or(ColourMap::Grey);
}

} // namespace

CSonScrollView::CSonScrollView(ViewHost &host, orux::Document &document)
    : CTimeCursorView(host, document, son_view::kSonagramContextMenu), m_colourMap(storedColourMap()),
      m_computation(*this, host)
{
}

bool CSonScrollView::commandState(int id, orux::CommandState &state)
{
    const std::optional<ColourMap> map = colourMapOfCommand(id);
    if (!map)
        return CTimeCursorView::commandState(id, state);
    state.checkable = true;
    state.checked = *map == m_colourMap;
    return true;
}

bool CSonScrollView::runCommand(int id)
{
    const std::optional<ColourMap> map = colourMapOfCommand(id);
    if (!map)
        return CTimeCursorView::runCommand(id);
    m_colourMap = *map;
    // storedColourMap reads this entry when the next sonagram view is constructed.
    orux::settings::writeProfileString(son_param::kSectionSon, son_param::kColourMap, colourMapName(*map));
    // Works on the image already held, so the levels, settings and cursor stay as they are.
    recolourSonagram(m_image, *map);
    update();
    host().refreshCommands();
    return true;
}

CSfSon *CSonScrollView::sonagram() const
{
    // The cast gives null for a missing document as well as for one of another class, so callers
    // must check the item.
    const auto *doc = dynamic_cast<const CSonDoc *>(document());
    return doc ? doc->sonagram() : nullptr;
}

CSfBase *CSonScrollView::GetItem() const { return sonagram(); }

CSfHead *CSonScrollView::soundFile() const
{
    CSfSon *item = sonagram();
    return item ? item->GetHead() : nullptr;
}

void CSonScrollView::UpdateHeadSelection()
{
    if (CSfSon *item = sonagram())
        publishHeadSelection(*item, std::int32_t(item->params().channel));
}

const SfSpan *CSonScrollView::taskSpan() const
{
    CSfSon *item = sonagram();
    // Nothing to measure on while the image is made, nor after a cancel.
    const ViewComputation::State state = m_computation.state();
    // This null leaves the pane, the status text and the printed page empty, even if an earlier
    // image is still held.
    if (state == ViewComputation::State::Running || state == ViewComputation::State::Cancelled)
        return nullptr;
    return item && item->GetHead() ? &item->span() : nullptr;
}

double CSonScrollView::sampleRate() const
{
    const CSfHead *head = soundFile();
    return head ? head->record().sr : 0.0;
}

SonRegion sonRegionOf(CSfSon &item)
{
    SonRegion shown;
    const CSfHead *head = item.GetHead();
    if (!head)
        return shown;
    const SfSpan &span = item.span();
    shown.fileName = head->record().name;
    shown.start = span.start;
    shown.end = span.end;
    shown.channel = int(span.channel);
    shown.sr = head->record().sr;
    return shown;
}

SonRegion CSonScrollView::region() const
{
    CSfSon *item = sonagram();
    return item ? sonRegionOf(*item) : SonRegion{};
}

void CSonScrollView::onInitialUpdate()
{
    CSfSon *item = sonagram();
    CSfHead *head = soundFile();
    if (!item || !head)
        return;
    // Must come before compute, which copies the settings for the worker; a later change would not
    // reach that copy.
    item->params().curBin = 0;
    resetCursor(head->record().task.channel);
    compute(*item, *head);
}

// The lower limit of 1 keeps a zero or negative Lfft from becoming a zero or huge unsigned span.
std::uint32_t CSonScrollView::minimumSpan() const
{
    const CSfSon *item = sonagram();
    return item ? std::uint32_t(std::max(item->params().Lfft, 1)) : 1;
}

void CSonScrollView::spanChanged()
{
    CSfSon *item = sonagram();
    CSfHead *head = soundFile();
    if (!item || !head)
        return;
    item->params().curBin = 0;
    // The channel shown stays the window's own.
    resetCursor(cursor().chan);
    compute(*item, *head);
}

void CSonScrollView::compute(CSfSon &item, const CSfHead &head)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Asks for one column per two screen pixels: a screen 1920 wide gives 960. Without a screen
    // the width is 1, so the progress division below never meets zero.
    const int width = std::max(screen ? screen->size().width() / 2 : 0, 1);
    const SfSpan &span = item.span();
    const SfAnalysisRegion analysed{span.start, span.end, int(span.channel)};
    const SfAnalysisSource source = sfAnalysisSource(head.record());
    // The worker reads its own copy of the settings, cursor included.
    const SfSpecParams params = item.params();
    // Written by the worker, read here only once it has returned.
    auto result = std::make_shared<SfSonagram>();
    // The worker's closure holds only copies and the shared result, not the view or the item; only
    // the last closure uses this.
    m_computation.start(
        [source, analysed, params, width, result](SfAnalysisProgress &progress) {
            *result = sfComputeSonagram(source, analysed, params, width, &progress);
        },
        kProgressPollMs,
        [width](const SfAnalysisProgress &progress) {
            // Rounds down to whole groups of columns so that the text changes in steps. At column
            // 480 of 960 the value shown is 50; from the full width on, the text is empty.
            const std::int64_t column = progress.done() / kProgressColumns * kProgressColumns;
            return column < width ? QString::fromStdString(formatC(kProgressText, double(column) * 100.0 / width))
                                  : QString();
        },
        QString::fromUtf8(kCancelledText),
        [this, result] {
            // The item is looked up again rather than captured, as the document may no longer have
            // one when the worker returns.
            if (CSfSon *shown = sonagram())
                takeSonagram(*shown, std::move(*result));
            // Reaches every view of the document, so the RMS pane can show its new curve too. This
            // happens whether or not takeSonagram accepted the result.
            if (document())
                document()->updateAllViews();
        });
}

void CSonScrollView::takeSonagram(CSfSon &item, SfSonagram result)
{
    // An unfinished result changes nothing: the image, levels, settings and RMS values stay those
    // of the last finished one.
    if (result.status != SfAnalysisStatus::Done)
        return;
    // Replaces the whole parameter record, cursor fields included.
    item.params() = result.params;
    m_image = sonagramImage(result.indices.get(), result.width, result.height, m_colourMap);
    m_levels = std::move(result.levels);
    m_columns = result.width;
    m_bins = result.height;
    SfRmsRecord &rms = item.rms();
    // The range has to be taken before the next line moves the RMS values out of result.
    const SfLevelWindow range = sfRmsCurveRange(result.rms.get(), result.width);
    rms.values = std::move(result.rms);
    rms.count = result.width;
    rms.minimum = float(range.low);
    rms.maximum = float(range.high);
    host().refreshCommands();
}

bool CSonScrollView::hasValues() const
{
    const CSfSon *item = sonagram();
    // The table pairs one RMS value with each column of levels, so the counts must agree; values
    // relies on this test before it passes bare pointers on.
    return item && !computing() && m_levels && item->rms().values && item->rms().count == m_columns;
}

ValueTable CSonScrollView::values() const
{
    CSfSon *item = sonagram();
    if (!hasValues())
        return {};
    // hasValues has shown that item isn't null, so it can be dereferenced here.
    return sonagramValues(sonRegionOf(*item), item->params(), m_levels.get(), m_columns, m_bins,
                          item->rms().values.get());
}

void CSonScrollView::storeCursor(const TimeCursor &cursor)
{
    CSfSon *item = sonagram();
    if (!item)
        return;
    SfSpecParams &p = item->params();
    p.startFrame = cursor.blockSt;
    p.endFrame = cursor.blockEn;
    p.channel = std::uint32_t(cursor.chan);
    p.curX = cursor.curX;
    p.CurPos = cursor.curPos;
    p.selFlags = cursor.flags;
}

QString CSonScrollView::statusText() const
{
    // Without a span there is nothing to measure, so the text is empty during a computation and
    // after a cancel.
    if (!taskSpan())
        return {};
    const BlockEdges edges = blockEdges();
    return QString::fromStdString(
        sonStatusText(region(), timeAxis().plotWidth(), cursor().curX, edges.left, edges.right));
}

void CSonScrollView::drawView(QPainter &painter, const QRect &area)
{
    const CSfSon *item = sonagram();
    const SfSpan *span = taskSpan();
    if (!item || !span)
        return;
    const QRect plot = plotRectIn(area);
    // The background fills the whole area, so it goes first; the image and then the axes are
    // painted over it.
    sfPlotBackground(area, painter, plot);
    m_shown.draw(painter, plot, m_image);
    // A span from taskSpan implies a sound file, so this rate comes from its record and isn't the
    // 0 returned without one.
    const double sr = sampleRate();
    const SfSpecParams &p = item->params();
    // The time limits are frames divided by the rate: frame 88200 at 44100 per second stands at 2
    // seconds.
    drawSonagramAxes(painter, plot,
                     {double(span->start) / sr, double(span->end) / sr, p.Fmin / kHzPerKhz, p.Fmax / kHzPerKhz});
}

void CSonScrollView::ShowInfo()
{
    // Unlike drawing and printing, this doesn't ask taskSpan, so the box also opens during a
    // computation or after a cancel, with the settings as they stand then.
    const CSfSon *item = sonagram();
    const CSfHead *head = soundFile();
    if (!item || !head)
        return;
    const SfRecord &record = head->record();
    const SfSpecParams &p = item->params();
    SonInfo info;
    info.region = region();
    info.format = record.fmt;
    info.sampleRate = record.sr;
    info.channels = record.nch;
    info.bytesPerSample = record.bps;
    info.fileFrames = record.len;
    info.notes = record.notes;
    info.lfft = p.Lfft;
    info.lwdw = p.Lwdw;
    info.iwin = p.IWin;
    info.floor = p.Floor;
    info.range = p.Range;
    info.maxLevel = p.maxLevel;
    info.fmin = p.Fmin;
    info.fmax = p.Fmax;
    orux::messageBox(QString::fromStdString(sonInfoText(info) + metadataInfoText(head->metadata(), record.sr)),
                     orux::MessageIcon::Information);
}

void CSonScrollView::printPage(QPainter &painter, QSize page, int resolution)
{
    const CSfSon *item = sonagram();
    const CSfHead *head = soundFile();
    const SfSpan *span = taskSpan();
    if (!item || !head || !span)
        return;
    const SfSpecParams &p = item->params();
    SonPage shown;
    shown.fileName = head->record().name;
    shown.channel = int(span->channel);
    shown.start = span->start;
    shown.end = span->end;
    shown.sr = sampleRate();
    shown.lfft = p.Lfft;
    shown.range = p.Range;
    shown.fminKhz = p.Fmin / kHzPerKhz;
    shown.fmaxKhz = p.Fmax / kHzPerKhz;
    // The page borrows the view's image and the item's RMS record, which stay owned here and must
    // outlive the printSonPage call.
    shown.image = &m_image;
    shown.rms = &item->rms();
    printSonPage(painter, page, resolution, shown);
}
