/*
 * Draws the scales around the panels with the pen and font the painter already has. An axis first
 * measures its labels to choose a step that leaves room for them, then turns values into pixels,
 * draws ticks, and for most horizontal axes thins the labels through spacedLabels before drawing
 * them. The frequency axis picks one of three such routines by the chosen scale.
 */
#include "osc/OscScales.h"

#include "osc/OscAxes.h"
#include "osc/OscSpectrumMath.h"
#include "osc/OscText.h"
#include "resources/osc/OscTexts.h"
#include "toolkit/TextFormat.h"
#include "toolkit/TickRulers.h"

#include <QPainter>

#include <cmath>

namespace osc {

namespace {

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

void tick(QPainter &dc, int x, int y, int length)
{
    // drawLine includes both end points, so length - 1 yields exactly length pixels.
    dc.drawLine(x, y, x, y + length - 1);
}

// Ticks every step from fmin while f <= fmax, length pixels from y.
void linearTicks(QPainter &dc, const OscRect &r, double px, double fmin, double fmax, double step, int length)
{
    for (double f = fmin; f <= fmax; f += step)
        tick(dc, r.left + static_cast<int>(f * px), r.bottom + 1, length);
}

TextWidth widthIn(const QPainter &dc)
{
    // The returned function refers to the painter rather than owning anything, so it must not
    // outlive dc.
    return [&dc](const std::string &s) { return textWidth(dc, text(s)); };
}

// Labels centred on their ticks, their tops 5 pixels below r.
void labelsBelow(QPainter &dc, const OscRect &r, const std::vector<PlacedLabel> &labels)
{
    for (const PlacedLabel &label : labels)
        putText(dc, label.anchor, r.bottom + 5, text(label.text), HAnchor::Centre, VAnchor::Top);
}

void linearFrequencies(QPainter &dc, const OscRect &r, const OscWorking &w)
{
    const int t = textWidth(dc, text(formatC(osc_text::kHzLabel, w.fmax)));
    // Allows each label twice its width: 600 pixels and labels 50 wide ask for 6. A measured width
    // of 0 asks for 1 instead of dividing by it.
    const double step = roundStep(w.fmin, w.fmax, t > 0 ? r.width() / (2 * t) : 1).step;
    // The loops below advance by step and would not end with 0; the negated test stops NaN as
    // well.
    if (!(step > 0.0))
        return;
    const double px = r.width() / (w.fmax - w.fmin);
    std::vector<PlacedLabel> labels;
    for (double f = w.fmin; f <= w.fmax; f += step) {
        const int x = r.left + static_cast<int>(f * px);
        tick(dc, x, r.bottom + 1, 5);
        labels.push_back(centredLabel(formatC(osc_text::kHzLabel, f), x, widthIn(dc)));
    }
    labelsBelow(dc, r, spacedLabels(labels));
    linearTicks(dc, r, px, w.fmin, w.fmax, step * 0.1, 4);
    // Every second half step falls on a labelled tick and lengthens it from 5 to 6 pixels; the
    // tenths stay at 4.
    linearTicks(dc, r, px, w.fmin, w.fmax, step * 0.5, 6);
}

void logFrequencies(QPainter &dc, const OscRect &r, const OscWorking &w)
{
    const std::vector<AxisLabel> octaves = logAxisLabels(w.fmax);
    if (octaves.empty() || w.fmax <= kLogAxisStart)
        return;
    const auto x = [&](double f) { return logAxisX(f, r.left, r.width(), w.fmax); };
    for (const AxisLabel &octave : octaves) {
        tick(dc, x(octave.value), r.bottom + 1, 5);
        // The cube roots of 2 and 4 cut an octave into three equal distances on a logarithmic
        // axis: after 1000 Hz come about 1260 and 1587. Ticks past the panel's right edge are
        // dropped.
        for (double third : {std::cbrt(2.0), std::cbrt(4.0)})
            if (x(octave.value * third) <= r.right)
                tick(dc, x(octave.value * third), r.bottom + 1, 3);
    }
    const std::vector<PlacedLabel> labels = logAxisPlaced(r.left, r.width(), w.fmax, widthIn(dc));
    labelsBelow(dc, r, labels);
    const PlacedLabel &top = labels.front();
    // Labels are centred on their anchors, so half the text width further right is where the unit
    // can follow directly.
    putText(dc, top.anchor + textWidth(dc, text(top.text)) / 2, r.bottom + 5, osc_text::kHz, HAnchor::Left,
            VAnchor::Top);
}

void barkFrequencies(QPainter &dc, const OscRect &r, const OscWorking &w)
{
    const double zmax = barkZ(w.fmax);
    // zmax is a divisor from here on.
    if (!(zmax > 0.0))
        return;
    const double px = r.width() / zmax;
    const int interval =
        barkLabelInterval(r.width(), zmax, textWidth(dc, text(formatC(osc_text::kBarkLabel, static_cast<int>(r.width() / zmax)))));
    std::vector<PlacedLabel> labels;
    for (int z = 0; z < zmax; ++z) {
        const int x = r.left + static_cast<int>(z * px);
        // With an interval of 4, the values 0, 4 and 8 get long ticks and numbers, and those
        // between get short ticks.
        const bool labelled = z % interval == 0;
        tick(dc, x, r.bottom + 1, labelled ? 6 : 3);
        if (labelled)
            labels.push_back(centredLabel(formatC(osc_text::kBarkLabel, z), x, widthIn(dc)));
    }
    labels = spacedLabels(labels);
    labelsBelow(dc, r, labels);
    // back() must not be called on an empty list.
    if (!labels.empty()) {
        const PlacedLabel &last = labels.back();
        putText(dc, last.anchor + textWidth(dc, text(last.text)) / 2, r.bottom + 5, osc_text::kBark, HAnchor::Left,
                VAnchor::Top);
    }
}

} // namespace

void drawTimeAxis(QPainter &dc, const OscRect &r, double lo, double hi, const char *unit)
{
    // An empty or reversed range would make the scale below infinite or negative.
    if (!(hi > lo))
        return;
    const double px = r.width() / (hi - lo);
    // The text at the upper end, unit included, stands for the width of all labels when their
    // number is chosen.
    const int t = textWidth(dc, text(formatC(osc_text::kValueUnit, hi, unit)));
    const AxisStep s = roundStep(lo, hi, timeLabelCount(r.width(), t));
    if (!(s.step > 0.0))
        return;
    sfTickRulerH(dc, r.left, r.right, r.bottom + 2, s.first, s.step, lo, hi);
    std::vector<PlacedLabel> labels;
    // Labels start at the first round value, not at lo. For 0 to 2 over 400 pixels px is 200, so
    // 0.5 lands 100 pixels from the left edge.
    for (double v = s.first; v <= hi; v += s.step)
        labels.push_back(
            centredLabel(formatC(osc_text::kValueUnit, v, unit), r.left + static_cast<int>((v - lo) * px), widthIn(dc)));
    labelsBelow(dc, r, spacedLabels(labels));
}

void drawAmplitudeAxis(QPainter &dc, const OscRect &r, int pmax)
{
    // The panel's height covers 2 * pmax percent: 200 pixels at pmax 50 give 2 pixels per percent.
    // A pmax of 0 gives 0 rather than a division by zero.
    const double u = pmax > 0 ? static_cast<double>(r.height()) / (2 * pmax) : 0.0;
    for (const AxisLabel &label : amplitudeLabels(r.height(), pmax, dc.fontMetrics().height())) {
        const int y = r.top + static_cast<int>((label.value + pmax) * u);
        putText(dc, r.left - 6, y, text(label.text), HAnchor::Right, VAnchor::Centre);
        dc.drawLine(r.left - 5, y, r.left - 1, y);
    }
}

void drawFrequencyAxis(QPainter &dc, const OscRect &r, const OscWorking &w)
{
    if (!(w.fmax > w.fmin))
        return;
    // A stored scale number outside these cases draws no axis.
    switch (static_cast<FreqScale>(w.fftXScale)) {
    case FreqScale::Lin:
        return linearFrequencies(dc, r, w);
    case FreqScale::Log:
        return logFrequencies(dc, r, w);
    case FreqScale::Bark:
        return barkFrequencies(dc, r, w);
    }
}

void drawLevelScale(QPainter &dc, const OscRect &barL, const OscRect &barR, double rmin)
{
    const int th = dc.fontMetrics().height();
    if (rmin > 0.0) {
        // m runs downwards from 0, so the factor is negative to make y grow: with 180 pixels and
        // rmin 90 it is -2, and m = -30 lies 60 pixels below the top, labelled 30.
        const double px = -barL.height() / rmin;
        const double step = levelLabelStep(barL.height(), rmin, th);
        for (double m = 0.0; m >= -rmin; m -= step) {
            const int y = barL.top + static_cast<int>(m * px);
            // + 0.0 turns the top label's -0 into 0.
            putText(dc, barL.left - 6, y, text(formatC(osc_text::kPlain, -m + 0.0)), HAnchor::Right, VAnchor::Centre);
            dc.drawLine(barL.left - 5, y, barL.left - 1, y);
        }
    }
    // The units are drawn even when rmin is not positive and the numbers are left out.
    putText(dc, barL.right + 5, barL.top, osc_text::kDbfs, HAnchor::Left, VAnchor::Centre);
    putText(dc, barR.left - 5, barR.top, osc_text::kDbfs, HAnchor::Right, VAnchor::Centre);
}

} // namespace osc
