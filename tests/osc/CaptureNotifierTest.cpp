// The device callback's protocol: opened and closed post -1, filled buffers
// post the alternating index whatever block the device names.
#include "osc/CaptureNotice.h"
#include "osc/CaptureNotifier.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace osc {
namespace {

using orux::audio::AudioEvent;

// Stands in for the window side and notes each notice in order of arrival. The cast is unchecked,
// so only CaptureNotice events may be sent to this object.
class NoticeLog final : public QObject {
public:
    std::vector<std::pair<int, int>> notices; // index, code
    std::vector<std::uint64_t> openings;

protected:
    void customEvent(QEvent *event) override
    {
        const auto *notice = static_cast<const CaptureNotice *>(event);
        notices.emplace_back(notice->index(), notice->code());
        openings.push_back(notice->opening());
    }
};

TEST(CaptureNotifier, PostsMinusOneForOpenAndCloseAndAlternatesBufferIndices)
{
    // Declared before the notifier, which posts to it, so it is destroyed after it.
    NoticeLog log;
    CaptureNotifier notifier(log, 7);
    orux::audio::AudioBlock any;
    notifier.audioEvent(AudioEvent::Opened, nullptr);
    notifier.audioEvent(AudioEvent::BlockDone, &any);
    notifier.audioEvent(AudioEvent::BlockDone, &any);
    notifier.audioEvent(AudioEvent::BlockDone, &any);
    // After 0, 1, 0 the next index would be 1; the second 0 in a row shows the restart.
    notifier.setCurrent(0); // a new start
    notifier.audioEvent(AudioEvent::BlockDone, &any);
    notifier.audioEvent(AudioEvent::Closed, nullptr);
    // Notices are only queued until now; this call delivers all six in posting order.
    QCoreApplication::sendPostedEvents(&log, CaptureNotice::kType);
    EXPECT_EQ(log.notices, (std::vector<std::pair<int, int>>{{-1, 958}, {0, 960}, {1, 960}, {0, 960}, {0, 960},
                                                              {-1, 959}}));
    // Each notice carries the opening number 7 given to the constructor.
    EXPECT_EQ(log.openings, std::vector<std::uint64_t>(6, 7));
}

} // namespace
} // namespace osc
