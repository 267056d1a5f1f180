/*
 * Maps cue frames to pixel columns, then paints those columns as lines with labels. placeCueMarks
 * needs no painter, so its marks can be worked out ahead of drawCueMarks; they keep the order of
 * the cues.
 */
#include "CueMarks.h"

#include "resources/son/MetadataTexts.h"
#include "toolkit/AxisFont.h"
#include "toolkit/PainterSave.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

using namespace son_metadata;

std::vector<CueMark> placeCueMarks(const std::vector<CuePoint> &cues, int64_t first, int64_t frames, int left,
                                   int width)
{
    std::vector<CueMark> marks;
    if (frames < 1 || width < 1)
        return marks;
    for (const CuePoint &cue : cues) {
        const int64_t offset = cue.frame - first;
        // The upper test also keeps x below left + width: with first 1000, frames 2000, left 50
        // and width 400, frame 1500 lands on 150.
        if (offset < 0 || offset >= frames)
            continue;
        // Cue frames are 32-bit in the file, so offset x width stays below 2^63.
        marks.push_back({left + static_cast<int>(offset * width / frames), cue.label});
    }
    return marks;
}

void drawCueMarks(QPainter &painter, const QRect &plot, const std::vector<CueMark> &marks)
{
    if (marks.empty())
        return;
    const PainterSave saved(painter);
    // Cuts off a label that would run past the plot's right edge.
    painter.setClipRect(plot);
    const QColor colour = QColor::fromRgb(kCueMarkRgb);
    painter.setFont(sfAxisFont());
    painter.setPen(QPen(colour, 0));
    const int baseline = plot.top() + QFontMetrics(painter.font()).ascent() + 1;
    for (const CueMark &mark : marks) {
        painter.fillRect(QRect(mark.x, plot.top(), 1, plot.height()), colour);
        painter.drawText(mark.x + kCueLabelGap, baseline, QString::fromStdString(mark.label));
    }
}
