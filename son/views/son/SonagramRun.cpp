/*
 * Runs the sonagram computation on a worker thread and polls its column counter from the calling
 * thread. Between polls it reports a percentage and lets the window repaint, and at the end it
 * hands over the worker's result.
 */
#include "SonagramRun.h"

#include "resources/son/SonTexts.h"
#include "toolkit/TextFormat.h"

#include <QCoreApplication>

#include <chrono>
#include <future>

using namespace son_sonagram;

SfSonagram runSonagram(const SfAnalysisSource &source, const SfAnalysisRegion &region, const SfSpecParams &params,
                       int width, const std::function<void(const std::string &)> &report)
{
    // Declared before the future, whose destructor waits for the task: if report throws, the
    // worker ends before progress goes away.
    SfAnalysisProgress progress;
    // The worker reads its own copy: repaints while it runs store the
    // cursor into the item's record the caller passed.
    std::future<SfSonagram> result =
        std::async(std::launch::async, [&source, region, params, width, &progress] {
            return sfComputeSonagram(source, region, params, width, &progress);
        });
    std::int64_t shown = -1;
    const auto poll = std::chrono::milliseconds(kProgressPollMs);
    do {
        // Rounds down to a whole step: with steps of 16 columns, 37 done gives 32. The text is
        // sent only when this value changes, and the initial -1 lets column 0 through.
        const std::int64_t column = progress.done() / kProgressColumns * kProgressColumns;
        if (column != shown && column < width) {
            shown = column;
            report(formatC(kProgressText, double(column) * 100.0 / width));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } while (result.wait_for(poll) != std::future_status::ready);
    // An exception thrown in the worker is rethrown here.
    return result.get();
}
