/*
 * Carries a window's size and position between runs as four numbers in the settings key. Restoring
 * takes the stored place, or a centred opening size when that is unusable, and then fits it to the
 * primary screen's work area. Saving writes the same four values, so both directions must keep
 * using the same names.
 */
#include "osc/OscFramePlace.h"

#include "CKVRegistry.h"
#include "resources/osc/OscFrameTexts.h"
#include "resources/osc/OscRecordTexts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace osc {

namespace {

using orux::settings::Hive;

bool openKey(CKVRegistry &key)
{
    return key.OpenCreate(Hive::CurrentUser, osc_text::kSettingsKey) == 1;
}

bool readInt(CKVRegistry &key, const char *name, int &value)
{
    std::uint32_t stored = 0;
    if (!key.GetDWORDValue(&stored, name))
        return false;
    // Coordinates can be negative but are stored unsigned; this cast brings the sign back, so
    // 4294967286 reads as -10.
    value = static_cast<std::int32_t>(stored);
    return true;
}

// The stored place, when all four values are there and the size is one the frame may take.
bool storedPlace(QRect &place)
{
    CKVRegistry key;
    int left = 0, top = 0, width = 0, height = 0;
    if (!openKey(key) || !readInt(key, osc_text::kFrameLeft, left) || !readInt(key, osc_text::kFrameTop, top) ||
        !readInt(key, osc_text::kFrameWidth, width) || !readInt(key, osc_text::kFrameHeight, height))
        return false;
    if (width < osc_look::kMinWidth || height < osc_look::kMinHeight)
        return false;
    place = QRect(left, top, width, height);
    return true;
}

} // namespace

void restoreFramePlace(QWidget &frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, osc_look::kOpenWidth, osc_look::kOpenHeight);
    QRect place;
    if (!storedPlace(place)) {
        place = QRect(0, 0, osc_look::kOpenWidth, osc_look::kOpenHeight);
        place.moveCenter(work.center());
    }
    // A screen that has become smaller, or a place on a screen that is gone:
    // the frame comes back whole into the work area.
    place.setSize(place.size().boundedTo(work.size()).expandedTo(QSize(osc_look::kMinWidth, osc_look::kMinHeight)));
    // QRect::right() is the last column inside, hence the + 1: a work area of 0 to 1919 and a
    // width of 800 allow a left edge up to 1120. The inner max matters when the minimum size is
    // wider than the work area, because std::clamp needs its upper bound not below its lower one.
    place.moveLeft(std::clamp(place.left(), work.left(), std::max(work.left(), work.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), work.top(), std::max(work.top(), work.bottom() + 1 - place.height())));
    frame.resize(place.size());
    frame.move(place.topLeft());
}

void saveFramePlace(const QWidget &frame)
{
    // A maximised or full-screen frame stores its normal geometry, otherwise the next start would
    // open a normal window at screen size.
    const bool normal = !(frame.isMaximized() || frame.isFullScreen());
    const QRect place(normal ? frame.pos() : frame.normalGeometry().topLeft(),
                      normal ? frame.size() : frame.normalGeometry().size());
    CKVRegistry key;
    if (!openKey(key))
        return;
    key.SetDWORDValue(static_cast<std::uint32_t>(place.left()), osc_text::kFrameLeft);
    key.SetDWORDValue(static_cast<std::uint32_t>(place.top()), osc_text::kFrameTop);
    key.SetDWORDValue(static_cast<std::uint32_t>(place.width()), osc_text::kFrameWidth);
    key.SetDWORDValue(static_cast<std::uint32_t>(place.height()), osc_text::kFrameHeight);
}

} // namespace osc
