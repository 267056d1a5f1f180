/*
 * Draws the RMS values as a curve with an axis and a cursor line, and lets clicks and keys move
 * that cursor. The cursor lives in the item's RMS record, not in the view. Mouse and key handlers
 * work out a new index and hand it to placeCursor, which stores it, refreshes the status text and
 * asks for a repaint. paintEvent then derives the line's pixel from the stored index. The item is
 * looked up again through sonagram() in each handler and may be null.
 */
#include "CSonScrollView2.h"

#include "CSfHead.h"
#include "CSfSon.h"
#include "CSonDoc.h"
#include "CSonScrollView.h"
#include "RmsKeys.h"
#include "SonTexts.h"
#include "SonagramValues.h"
#include "ViewHost.h"
#include "resources/son/SonTexts.h"
#include "resources/son/ViewLayout.h"
#include "toolkit/PainterSave.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/PlotTrace.h"
#include "toolkit/ScreenAxes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <vector>

using namespace son_view;

namespace {

// The pane's plot leaves no room for a time axis below it.
constexpr int kRmsPlotBottom = 4;

// Modifiers are ignored here, so W gives Log with or without Ctrl; keyPressEvent reads Ctrl
// separately for the arrows.
RmsKey rmsKeyOf(int key)
{
    switch (key) {
    case Qt::Key_End: return RmsKey::End;
    case Qt::Key_Home: return RmsKey::Home;
    case Qt::Key_Left: return RmsKey::Left;
    case Qt::Key_Right: return RmsKey::Right;
    case Qt::Key_W: return RmsKey::Log;
    default: return RmsKey::Other;
    }
}

} // namespace

CSonScrollView2::CSonScrollView2(ViewHost &host, orux::Document &document)
    : CBaseScrollView(host, document, kNoContextMenu)
{
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
    // not refresh the status on a plain hover.
    setMouseTracking(true);
}

CSfSon *CSonScrollView2::sonagram() const
{
    // The cast gives null for no document as well as for one of another type, so callers have one
    // null check for both.
    const auto *doc = dynamic_cast<const CSonDoc *>(document());
    return doc ? doc->sonagram() : nullptr;
}

CSfBase *CSonScrollView2::GetItem() const { return sonagram(); }

CSfHead *CSonScrollView2::soundFile() const
{
    CSfSon *item = sonagram();
    return item ? item->GetHead() : nullptr;
}

SonRegion CSonScrollView2::region() const
{
    CSfSon *item = sonagram();
    // The empty region has a rate of 0, for which the time texts give 0 seconds instead of
    // dividing.
    return item ? sonRegionOf(*item) : SonRegion{};
}

bool CSonScrollView2::hasValues() const
{
    CSfSon *item = sonagram();
    return item && item->GetHead() && item->rms().values && item->rms().count > 0;
}

ValueTable CSonScrollView2::values() const
{
    // This check also covers the item and its values, which are dereferenced below without another
    // test.
    if (!hasValues())
        return {};
    CSfSon *item = sonagram();
    return rmsPaneValues(region(), item->params(), item->rms().values.get(), item->rms().count);
}

QRect CSonScrollView2::curvePlotIn(const QRect &area)
{
    return area.adjusted(kPlotLeft, kPlotTop, -kPlotRight, -kRmsPlotBottom);
}

void CSonScrollView2::onInitialUpdate()
{
    if (CSfSon *item = sonagram()) {
        SfRmsRecord &rms = item->rms();
        rms.cursorX = kPlotLeft;
        rms.cursorIndex = 0;
        rms.visible = 1;
    }
}

void CSonScrollView2::drawView(QPainter &painter, const QRect &area)
{
    const CSfSon *item = sonagram();
    if (!item)
        return;
    const QRect plot = curvePlotIn(area);
    sfPlotBackground(area, painter, plot);
    const SfRmsRecord &rms = item->rms();
    sfAxisV(painter, plot.left(), plot.top(), plot.right(), plot.bottom(), rms.minimum, rms.maximum,
            son_sonagram::kRmsFormat, false);
    if (rms.count > 0 && rms.values) {
        std::vector<QPoint> line(static_cast<std::size_t>(rms.count));
        sfPolylinePoints(line.data(), rms.values.get(), rms.count, plot.left(), plot.top(), plot.right(),
                         plot.bottom(), rms.minimum, rms.maximum);
        PainterSave saved(painter);
        // Values outside minimum to maximum, such as silent columns, would otherwise be drawn over
        // the axis and margins.
        painter.setClipRect(plot);
        sfDrawTrace(painter, line.data(), rms.count, QGuiApplication::palette().color(QPalette::WindowText));
    }
}

void CSonScrollView2::paintEvent(QPaintEvent *)
{
    const CSfSon *item = sonagram();
    if (!item)
        return;
    QPainter painter(this);
    drawView(painter, rect());
    const QRect plot = curvePlot();
    const SfRmsRecord &rms = item->rms();
    // The line is placed from the index, not from cursorX, so it follows the pane's width after a
    // resize. With 8 values over 100 pixels, index 3 lies at 37.5 + 0.5, which is 38 pixels into
    // the plot.
    const int x = rmsPixelOf(rms.cursorIndex, rms.count, plot.width(), plot.left(), true);
    // Index 0 and an empty curve both give the plot's left edge, where no line is drawn.
    if (x > kPlotLeft)
        sfXorLine(painter, x, plot.top(), plot.bottom());
}

void CSonScrollView2::placeCursor(int x, int index)
{
    CSfSon *item = sonagram();
    if (!item)
        return;
    item->rms().cursorX = x;
    item->rms().cursorIndex = index;
    showRmsStatus();
    update();
}

// Shows 0 as the level when there is no curve. With values present, cursorIndex must lie in 0 to
// count - 1, as it is used directly as a subscript.
void CSonScrollView2::showRmsStatus()
{
    const CSfSon *item = sonagram();
    if (!item || !soundFile())
        return;
    const SfRmsRecord &rms = item->rms();
    const float value = rms.count > 0 && rms.values ? rms.values[rms.cursorIndex] : 0.0f;
    showStatus(QString::fromStdString(rmsStatusText(region(), rms.cursorIndex, rms.count, value)));
}

void CSonScrollView2::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const QRect plot = curvePlot();
    if (event->button() != Qt::LeftButton || !soundFile() || !plot.contains(at))
        return;
    setFocus(Qt::MouseFocusReason);
    // A sound file implies an item, so sonagram() is not null here. The clicked pixel is stored as
    // it is, while the line is drawn at its column: 40 pixels into a 100 pixel plot of 8 values
    // gives index 3, drawn at 38.
    placeCursor(at.x(), rmsIndexAt(at.x(), sonagram()->rms().count, plot.width()));
}

void CSonScrollView2::mouseMoveEvent(QMouseEvent *event)
{
    if (soundFile() && curvePlot().contains(event->position().toPoint()))
        showRmsStatus();
}

void CSonScrollView2::keyPressEvent(QKeyEvent *event)
{
    CSfSon *item = sonagram();
    const RmsKey key = rmsKeyOf(event->key());
    if (item && soundFile() && host().hostAlive() && key != RmsKey::Other) {
        const SfRmsRecord &rms = item->rms();
        const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
        const int index = rmsKeyIndex(key, ctrl, rms.values.get(), rms.count, rms.cursorIndex);
        const QRect plot = curvePlot();
        // Log leaves the index unchanged but still passes through here, which recomputes cursorX
        // and writes the status text before the log line.
        placeCursor(rmsPixelOf(index, rms.count, plot.width(), plot.left(), false), index);
        // After the status text, so that a line not kept stays said.
        if (key == RmsKey::Log)
            writeLogLine();
    }
    // Reached for handled keys too, so the base class sees every key press.
    CBaseScrollView::keyPressEvent(event);
}

// Does not test the item; keyPressEvent has done so before calling.
void CSonScrollView2::writeLogLine()
{
    const CSfSon *item = sonagram();
    const SfRmsRecord &rms = item->rms();
    if (rms.count <= 0 || !rms.values)
        return;
    host().appendToDataLog(rmsLogLine(region(), rms.cursorIndex, rms.count, rms.values[rms.cursorIndex]));
}
