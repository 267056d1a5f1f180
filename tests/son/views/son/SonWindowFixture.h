// A sonagram window in the running program over a file written for the
// test, with both panes, clicks and keys as a user gives them, and what the
// simulated device played.
#pragma once

#include "CProjectTree.h"
#include "CSfHead.h"
#include "CSfSon.h"
#include "CSonScrollView.h"
#include "CSonScrollView2.h"
#include "ChildFrame.h"
#include "ShellFixture.h"
#include "SoundFixtures.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

inline constexpr int kRate = 44100;

// 16-bit mono samples: a tone of period frames, or (period 0) each
// sample the frame's own index, so that played bytes tell their frame.
inline std::vector<int> sonSamples(int frames, int period)
{
    std::vector<int> samples;
    for (int n = 0; n < frames; ++n)
        samples.push_back(period ? int(std::lround(16000.0 * std::sin(2 * std::numbers::pi * n / period))) : n);
    return samples;
}

inline QString writeSonWave(const std::string &name, const std::vector<int> &samples)
{
    return QString::fromStdString(writeMono16Wave(name, samples, kRate));
}

class SonWindow : public ShellFixture {
protected:
    // Starts the program and shows first … end of path in a sonagram window
    // whose upper plot is plotWidth pixels wide (0: as it opens).
    CSonScrollView *show(const QString &path, int first, int end, int plotWidth = 0)
    {
        if ((!app && !start()) || !insertOver(path, first, end, AnalysisKind::Sonagram))
            return nullptr;
        view = paneOf<CSonScrollView>();
        pane = paneOf<CSonScrollView2>();
        if (!view || !pane || !QTest::qWaitForWindowExposed(view) || !waitForComputation())
            return nullptr;
        if (plotWidth > 0) {
            activeFrame()->resize(activeFrame()->size() + QSize(plotWidth - plotWidthOf(view), 0));
            QCoreApplication::processEvents();
        }
        return view;
    }

    // The active window's pane of class Pane (the views carry no meta-object
    // of their own, so findChild cannot tell them apart).
    template <typename Pane>
    Pane *paneOf() const
    {
        for (QWidget *child : activeFrame()->findChildren<QWidget *>())
            if (auto *found = dynamic_cast<Pane *>(child))
                return found;
        return nullptr;
    }

    static int plotWidthOf(const QWidget *widget) { return widget->width() - 32; }

    // A left click at x, halfway down widget, with the keys held.
    static void click(QWidget *widget, int x, Qt::KeyboardModifiers held = {})
    {
        const QPoint at(x, widget->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          held);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, {}, held);
        QApplication::sendEvent(widget, &release);
    }

    // Runs the simulated device until it has played something; the first
    // frame it played (the samples being frame indices), or none.
    std::optional<int> firstPlayedFrame()
    {
        const QDeadlineTimer deadline(std::chrono::seconds(10));
        while (!deadline.hasExpired()) {
            if (backend.waitForQueued(orux::audio::AudioDirection::Output, 1, std::chrono::milliseconds(2)))
                backend.advance(64);
            QCoreApplication::processEvents();
            const std::vector<std::byte> bytes = backend.playedBytes();
            if (bytes.size() >= 2)
                return int(std::int16_t(std::uint16_t(bytes[0]) | std::uint16_t(bytes[1]) << 8));
        }
        return std::nullopt;
    }

    CSfSon &item() const { return *view->sonagram(); }
    const SfRmsRecord &rms() const { return item().rms(); }
    static int screenWidth() { return QGuiApplication::primaryScreen()->size().width(); }

    CSonScrollView *view = nullptr;
    CSonScrollView2 *pane = nullptr;
};
